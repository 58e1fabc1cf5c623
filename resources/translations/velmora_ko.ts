<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>AddLabelDialog</name>
    <message>
        <location filename="../../windows/viewer/addlabeldialog.ui" line="+6"/>
        <source>Please enter label</source>
        <translation>레이블을 입력하세요</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Label</source>
        <translation>레이블</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Position</source>
        <translation>위치</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> hour</source>
        <translation> 시간</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> minute</source>
        <translation> 분</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> second</source>
        <translation> 초</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/addlabeldialog.cpp" line="+74"/>
        <source>Edit label</source>
        <translation>레이블 편집</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter name</source>
        <translation>이름을 입력하세요</translation>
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
        <translation>스트레스</translation>
    </message>
    <message>
        <location line="-473"/>
        <location line="+474"/>
        <location filename="../../interpretation/analysisparams.cpp" line="+5"/>
        <location filename="../../interpretation/analysiszoneslist.cpp" line="+14"/>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
    <message>
        <location line="-472"/>
        <location filename="../../interpretation/analysisparams.cpp" line="+5"/>
        <source>Left energy domination</source>
        <translation>좌측 에너지 우세</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../interpretation/analysisparams.cpp" line="+5"/>
        <source>Right energy domination</source>
        <translation>우측 에너지 우세</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../interpretation/analysisparams.cpp" line="+20"/>
        <location filename="../../interpretation/analysiszoneslist.cpp" line="+24"/>
        <source>Resilience</source>
        <translation>회복력</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../interpretation/analysisparams.cpp" line="-5"/>
        <location filename="../../interpretation/analysiszoneslist.cpp" line="+5"/>
        <source>Energy reserve</source>
        <translation>에너지 보유량</translation>
    </message>
    <message>
        <location line="+434"/>
        <source>Energy L</source>
        <translation>에너지 L</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy R</source>
        <translation>에너지 R</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Form factor L</source>
        <translation>형태 계수 L</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Form factor R</source>
        <translation>형태 계수 R</translation>
    </message>
    <message>
        <location filename="../../interpretation/analysisparams.cpp" line="-10"/>
        <source>Left disbalance organs count</source>
        <translation>좌측 불균형 장기 수</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Right disbalance organs count</source>
        <translation>우측 불균형 장기 수</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../../interpretation/analysiszoneslist.cpp" line="-19"/>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>교감/부교감 균형</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <location filename="../../interpretation/analysiszoneslist.cpp" line="-23"/>
        <source>Low</source>
        <comment>Stress</comment>
        <translation>낮음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>최적</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>증가</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>High</source>
        <comment>Stress</comment>
        <translation>높음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>매우 높음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>과도</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>낮음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>저하</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>최적</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>상승</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <comment>Energy</comment>
        <translation>높음</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+8"/>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation>높음</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+4"/>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation>중간</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>최적</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Low</source>
        <comment>Resilience</comment>
        <translation>낮음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal</source>
        <comment>Resilience</comment>
        <translation>최적</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Low</source>
        <comment>Energy reserve</comment>
        <translation>낮음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lowered</source>
        <comment>Energy reserve</comment>
        <translation>저하</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Averaged</source>
        <comment>Energy reserve</comment>
        <translation>평균</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal</source>
        <comment>Energy reserve</comment>
        <translation>정상</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <comment>Energy reserve</comment>
        <translation>높음</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Doshas</source>
        <translation>도샤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>낮음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>저하</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>최적</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>상승</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <comment>Doshas</comment>
        <translation>높음</translation>
    </message>
</context>
<context>
    <name>AppConfig</name>
    <message>
        <location filename="../../app/appconfig.cpp" line="+1"/>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The settings could not be read from %1. The program goes on with its default settings and leaves the file as it is. Changes made now are not kept.</source>
        <translation>%1에서 설정을 읽을 수 없습니다. 프로그램은 기본 설정으로 계속 실행되며 파일은 그대로 둡니다. 이제부터 변경하는 내용은 저장되지 않습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The settings could not be saved to %1. Changes made now are lost when the program ends.</source>
        <translation>설정을 %1에 저장할 수 없습니다. 지금 변경한 내용은 프로그램을 종료하면 사라집니다.</translation>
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
        <translation>YYYY</translation>
    </message>
</context>
<context>
    <name>AuraDetailsWidget</name>
    <message>
        <location filename="../../display/aurawidget.cpp" line="+318"/>
        <source>Energy View Details</source>
        <translation>에너지 보기 세부 정보</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Area</source>
        <translation>면적</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1,%2</source>
        <translation>%1,%2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Average glow intensity</source>
        <translation>평균 발광 강도</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>각 에너지 보기 이미지 위에 마우스를 올려 볼 장기 또는 시스템을 선택하세요.</translation>
    </message>
</context>
<context>
    <name>AuraSector</name>
    <message>
        <location filename="../../document/aurasector.cpp" line="+19"/>
        <source>%1 (sector: %2)</source>
        <translation>%1 (섹터: %2)</translation>
    </message>
</context>
<context>
    <name>AuraWidgetPrivate</name>
    <message>
        <location filename="../../pictures/aurawidget_p.cpp" line="+378"/>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Front</source>
        <translation>정면</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
</context>
<context>
    <name>BAWindow</name>
    <message>
        <location filename="../../windows/comparison/bawindow.ui" line="+44"/>
        <location filename="../../windows/comparison/bawindow.cpp" line="+179"/>
        <source>Energy</source>
        <translation>에너지</translation>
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
        <translation>이미지로 저장</translation>
    </message>
    <message>
        <location line="-50"/>
        <location line="+135"/>
        <location line="+1"/>
        <source>Compare</source>
        <translation>비교</translation>
    </message>
    <message>
        <location line="-96"/>
        <location line="+89"/>
        <location line="+1"/>
        <source>Chakras</source>
        <translation>차크라</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>See balanced view</source>
        <translation>균형 보기</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+1"/>
        <source>Energy field</source>
        <translation>에너지 필드</translation>
    </message>
    <message>
        <location filename="../../windows/comparison/bawindow.cpp" line="-161"/>
        <source>Before - %1</source>
        <translation>이전 - %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>After - %1</source>
        <translation>이후 - %1</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Hover over each Chakra to see description</source>
        <translation>각 차크라 위에 마우스를 올리면 설명이 표시됩니다</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+4"/>
        <source>Save energy field</source>
        <translation>에너지 필드 저장</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>(energy field)</source>
        <translation>(에너지 필드)</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+12"/>
        <location line="+18"/>
        <source>PNG files (*.png)</source>
        <translation>PNG 파일 (*.png)</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>(chakras)</source>
        <translation>(차크라)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Compare fields</source>
        <translation>필드 비교</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <location filename="../../reports/balancewidget.cpp" line="+39"/>
        <location line="+13"/>
        <location line="+20"/>
        <source>All systems</source>
        <translation>모든 시스템</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <location filename="../../display/biorhythmsform.cpp" line="+29"/>
        <source>Physical cycle</source>
        <translation>신체 주기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emotional cycle</source>
        <translation>감정 주기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intellectual cycle</source>
        <translation>지성 주기</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+41"/>
        <source>Biorhythms</source>
        <translation>바이오리듬</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Birthday</source>
        <translation>생년월일</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Show from</source>
        <translation>표시 시작</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>to</source>
        <translation>~</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Day</source>
        <translation>일</translation>
    </message>
</context>
<context>
    <name>CalcScriptWindow</name>
    <message>
        <location filename="../../scripting/calcscriptwindow.ui" line="+14"/>
        <source>Script editor</source>
        <translation>스크립트 편집기</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>Output</source>
        <translation>출력</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Source</source>
        <translation>소스</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Type to search parameter...</source>
        <translation>검색할 매개변수를 입력하세요...</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save as</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Run</source>
        <translation>실행</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Run all</source>
        <translation>모두 실행</translation>
    </message>
    <message>
        <location filename="../../scripting/calcscriptwindow.cpp" line="+369"/>
        <source>Insert</source>
        <translation>삽입</translation>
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
        <translation>문서가 수정되었습니다.
변경 내용을 저장하시겠습니까?</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Open script</source>
        <translation>스크립트 열기</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+30"/>
        <source>Scripts (*.js)</source>
        <translation>스크립트 (*.js)</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Could not open &quot;%1&quot;</source>
        <translation>‘%1’을(를) 열 수 없습니다</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Could not write to file &quot;%1&quot;</source>
        <translation>‘%1’ 파일에 쓸 수 없습니다</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Save script</source>
        <translation>스크립트 저장</translation>
    </message>
    <message numerus="yes">
        <location line="+18"/>
        <source>The script was stopped after running for %n seconds.</source>
        <translation>
            <numerusform>스크립트가 %n초 동안 실행된 후 중지되었습니다.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uncaught exception at line %1: %2</source>
        <translation>%1번째 줄에서 처리되지 않은 예외: %2</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;%1 결과&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <location filename="../../calibration/calibrator.cpp" line="+498"/>
        <location line="+7"/>
        <location line="+387"/>
        <source>Error calculating data. Please try again.</source>
        <translation>데이터 계산 중 오류가 발생했습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <location line="-307"/>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>보정에 실패했습니다. 보정 케이블 연결을 확인하고 다시 시도하세요. 문제가 계속되면 현지 대리점에 문의하세요.</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Wrong position of titanium cylinder.</source>
        <translation>티타늄 실린더의 위치가 잘못되었습니다.</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+85"/>
        <source>Can&apos;t calibrate device.</source>
        <translation>장치를 보정할 수 없습니다.</translation>
    </message>
    <message>
        <source>The device emulator needs no calibration: it has no power to adjust.</source>
        <translation>장치 에뮬레이터는 보정이 필요하지 않습니다. 조정할 출력이 없습니다.</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <location filename="../../calibration/capturesettingsdialog.ui" line="+14"/>
        <source>Capture settings</source>
        <translation>촬영 설정</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Ellipse position</source>
        <translation>타원 위치</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+3"/>
        <location line="+256"/>
        <location line="+3"/>
        <source>Show sectors</source>
        <translation>섹터 표시</translation>
    </message>
    <message>
        <location line="-218"/>
        <source>Reset ellipse position</source>
        <translation>타원 위치 초기화</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <location line="+39"/>
        <location line="+3"/>
        <source>Copy to clipboard</source>
        <translation>클립보드에 복사</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+3"/>
        <location filename="../../calibration/capturesettingsdialog.cpp" line="+248"/>
        <location line="+7"/>
        <source>Save as picture</source>
        <translation>이미지로 저장</translation>
    </message>
    <message>
        <location line="+50"/>
        <location line="+906"/>
        <location line="+3"/>
        <source>Show original image</source>
        <translation>원본 이미지 표시</translation>
    </message>
    <message>
        <location line="-884"/>
        <location line="+895"/>
        <location line="+3"/>
        <source>Energy palette</source>
        <translation>에너지 팔레트</translation>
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
        <translation>대비 팔레트</translation>
    </message>
    <message>
        <location line="-837"/>
        <location line="+3"/>
        <source>Show contours</source>
        <translation>윤곽선 표시</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Parameters</source>
        <translation>매개변수</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Image size</source>
        <translation>이미지 크기</translation>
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
        <translation>타원 크기</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner circle radius</source>
        <translation>내부 원 반지름</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Area</source>
        <translation>면적</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Normalized area</source>
        <translation>정규화 면적</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>에너지, 10&lt;sup&gt;-2&lt;/sup&gt; 줄</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Average glow intensity</source>
        <translation>평균 발광 강도</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner noise</source>
        <translation>내부 노이즈</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner noise, %</source>
        <translation>내부 노이즈, %</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner contour length</source>
        <translation>내부 윤곽선 길이</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner contour radius</source>
        <translation>내부 윤곽선 반지름</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Outer contour length</source>
        <translation>외부 윤곽선 길이</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Outer contour radius</source>
        <translation>외부 윤곽선 반지름</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Entropy coefficient</source>
        <translation>엔트로피 계수</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Form coefficient</source>
        <translation>형태 계수</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Spectrum</source>
        <translation>스펙트럼</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Spectrum parameters</source>
        <translation>스펙트럼 매개변수</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Maximum intensity</source>
        <translation>최대 강도</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Minimum intensity:</source>
        <translation>최소 강도:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Mean intensity:</source>
        <translation>평균 강도:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Peak intensity:</source>
        <translation>피크 강도:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Spectrum width:</source>
        <translation>스펙트럼 폭:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Histogram position</source>
        <translation>히스토그램 위치</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Intensity:</source>
        <translation>강도:</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+14"/>
        <location filename="../../calibration/capturesettingsdialog.cpp" line="-26"/>
        <source>No</source>
        <translation>없음</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Pixel count:</source>
        <translation>픽셀 수:</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Common</source>
        <translation>일반</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Chip ID</source>
        <translation>칩 ID</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Serial number</source>
        <translation>일련번호</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Radius of the analysis area</source>
        <translation>분석 영역 반지름</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Get image</source>
        <translation>이미지 가져오기</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Device parameters</source>
        <translation>장치 매개변수</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Dynamic</source>
        <translation>동적</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Interval</source>
        <translation>간격</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Record video</source>
        <translation>동영상 녹화</translation>
    </message>
    <message>
        <location filename="../../calibration/capturesettingsdialog.cpp" line="-75"/>
        <source>Device not connected</source>
        <translation>장치가 연결되지 않았습니다</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>PNG files (*.png)</source>
        <translation>PNG 파일 (*.png)</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <location filename="../../cards/cardlistwidget.ui" line="+9"/>
        <source>Card list</source>
        <translation>카드 목록</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Type to search...</source>
        <translation>검색어를 입력하세요...</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add card</source>
        <translation>카드 추가</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Label</source>
        <translation>레이블</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Filter</source>
        <translation>필터</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter by label</source>
        <translation>레이블로 필터</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste experiment</source>
        <translation>스캔 붙여넣기</translation>
    </message>
    <message>
        <location filename="../../cards/cardlistwidget.cpp" line="+174"/>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No label</source>
        <translation>레이블 없음</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Empty label</source>
        <translation>빈 레이블</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit labels...</source>
        <translation>레이블 편집...</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Question</source>
        <translation>질문</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>사용자 &lt;b&gt;%1&lt;/b&gt;을(를) 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <location filename="../../cloud/items/cardsjsonmodel.cpp" line="+13"/>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sex</source>
        <translation>성별</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Birthday</source>
        <translation>생년월일</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Label</source>
        <translation>레이블</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>M</source>
        <translation>남</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>F</source>
        <translation>여</translation>
    </message>
</context>
<context>
    <name>ChakraInfo</name>
    <message>
        <location filename="../../interpretation/chakrainfo.cpp" line="+33"/>
        <source>Number of chakra</source>
        <translation>차크라 번호</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Name of chakra</source>
        <translation>차크라 이름</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Name of center</source>
        <translation>중추 이름</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+60"/>
        <source>Color</source>
        <translation>색</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>Projection onto physical level</source>
        <translation>신체 차원으로의 투영</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Key words</source>
        <translation>키워드</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Element</source>
        <translation>원소</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+50"/>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
    <message>
        <location line="-45"/>
        <location line="+5"/>
        <source>Controlled feeling</source>
        <translation>관장하는 감각</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Psychological aspects</source>
        <translation>심리적 측면</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+5"/>
        <source>Physical aspects</source>
        <translation>신체적 측면</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Functional manifestations</source>
        <translation>기능적 발현</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>An effect from working with chakra</source>
        <translation>차크라 작업의 효과</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Alternative color</source>
        <translation>대체 색</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Alignment</source>
        <translation>정렬</translation>
    </message>
</context>
<context>
    <name>ChakraInformation</name>
    <message>
        <location filename="../../interpretation/chakrainformation.cpp" line="+35"/>
        <source>Muladhara</source>
        <translation>물라다라</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 1</source>
        <translation>신경계 중추 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Earth</source>
        <translation>흙</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>energy of Earth</source>
        <translation>땅의 에너지</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>항문과 생식기 사이의 척추 끝, 회음부</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>vital force, power, stamina</source>
        <translation>생명력, 힘, 지구력</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sense of smell</source>
        <translation>후각</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>safety, prudence, patience, vigilance, selfishness, self-defense, struggle</source>
        <translation>안전, 신중함, 인내, 경계심, 이기심, 자기방어, 투쟁</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>adrenal gland, skeleton, backbone, spinal cord, kidney, rectum</source>
        <translation>부신, 골격, 척추, 척수, 신장, 직장</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>reproductive systems, pelvis area, sex organs, potency, and fluid functions</source>
        <translation>생식계, 골반 부위, 생식기, 정력 및 체액 기능</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>movement functions, endurance, physical strength, resistance to cold and fatigue, the body&apos;s sense of its own weight</source>
        <translation>운동 기능, 지구력, 체력, 추위와 피로에 대한 저항력, 자기 체중에 대한 신체 감각</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>strengthened immunity, optimism, a feeling of stability and of firm ground under one&apos;s feet</source>
        <translation>면역력 강화, 낙관, 안정감과 발밑이 단단한 느낌</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Svadhisthana</source>
        <translation>스바디스타나</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 2</source>
        <translation>신경계 중추 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>orange</source>
        <translation>주황</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Water</source>
        <translation>물</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>energy of life</source>
        <translation>생명의 에너지</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>배꼽 아래 4-6cm, 치골 높이</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>attractiveness, material creativity</source>
        <translation>매력, 물질적 창조성</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>taste</source>
        <translation>미각</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>passion, self-appraisal, fear, authority, aggressiveness, contempt, egoism, thrift</source>
        <translation>열정, 자기 평가, 두려움, 권위, 공격성, 경멸, 이기주의, 검소함</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>digestive apparatus, bowels, urogenital system</source>
        <translation>소화기관, 장, 비뇨생식계</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>adrenal gland, bones, teeth, nails. Also controls blood, kidneys and bladder</source>
        <translation>부신, 뼈, 치아, 손톱. 혈액, 신장, 방광도 관장</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>digestion and absorption, water and salt balance, reproductive functions, sensuality</source>
        <translation>소화와 흡수, 수분·염분 균형, 생식 기능, 감각성</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>improved digestion, vitality, joy of life, a balanced emotional state</source>
        <translation>소화 개선, 활력, 삶의 기쁨, 균형 잡힌 정서 상태</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Manipura</source>
        <translation>마니푸라</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 3</source>
        <translation>신경계 중추 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>yellow</source>
        <translation>노랑</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fire</source>
        <translation>불</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>morality</source>
        <translation>도덕성</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>배꼽 위 5-7cm, 태양신경총</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>will, persistence, power, resolution</source>
        <translation>의지, 끈기, 힘, 결단</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>vision</source>
        <translation>시각</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>self-expression, self-affirmation, courage, emotionality, enthusiasm, guile, fear</source>
        <translation>자기표현, 자기확신, 용기, 감정성, 열의, 교활함, 두려움</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>stomach, pancreas, excretory glands, liver, solar plexus</source>
        <translation>위, 췌장, 배설샘, 간, 태양신경총</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>pancreas, liver, digestive system, spleen, gull bladder, and lower back</source>
        <translation>췌장, 간, 소화계, 비장, 담낭, 허리</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>metabolism, digestion, regulation of body temperature, physical activity and working capacity</source>
        <translation>신진대사, 소화, 체온 조절, 신체 활동 및 작업 능력</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>self-confidence, purposefulness, an even mood, a steady metabolism</source>
        <translation>자신감, 목적 의식, 안정된 기분, 안정된 신진대사</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anahata</source>
        <translation>아나하타</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 4</source>
        <translation>신경계 중추 4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>green</source>
        <translation>초록</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Air</source>
        <translation>공기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>love</source>
        <translation>사랑</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>thorax centre</source>
        <translation>흉부 중심</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>love, kindness, compassion, harmony</source>
        <translation>사랑, 친절, 연민, 조화</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tactile organs</source>
        <translation>촉각 기관</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>obligation, responsibility, empathy, love for one&apos;s neighbour, indecision</source>
        <translation>의무, 책임, 공감, 이웃 사랑, 우유부단</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cardiovascular system, circulation of the blood, lungs, thyroid gland, mammary glands</source>
        <translation>심혈관계, 혈액 순환, 폐, 갑상선, 유선</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>blood circulation, heart rhythm, depth of breathing, regulation of blood pressure</source>
        <translation>혈액 순환, 심장 리듬, 호흡 깊이, 혈압 조절</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>calm, openness towards others, a harmonious heart rhythm, easier breathing</source>
        <translation>평온, 타인에 대한 개방성, 조화로운 심장 리듬, 편안한 호흡</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vishuddha</source>
        <translation>비슈다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 5</source>
        <translation>신경계 중추 5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>azure</source>
        <translation>하늘색</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ether</source>
        <translation>에테르</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>creativity</source>
        <translation>창조성</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>base of neck, thymus</source>
        <translation>목 아래, 흉선</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>창조성, 조화, 침착함, 자아실현</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>hearing</source>
        <translation>청각</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>emotion, inspiration, creation, sociability, emotional-spiritual activity</source>
        <translation>감정, 영감, 창조, 사교성, 정서적·영적 활동</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>spinal cord, throat, neck, oesophagus, heart, lungs</source>
        <translation>척수, 목구멍, 목, 식도, 심장, 폐</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>thyroid,  neck, throat, voice, airways, upper lungs, mood and energy</source>
        <translation>갑상선, 목, 목구멍, 목소리, 기도, 폐 상부, 기분과 에너지</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>breathing, swallowing, speech and voice, the hormones of the thyroid gland</source>
        <translation>호흡, 삼킴, 말과 목소리, 갑상선 호르몬</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>clear and confident speech, ease of self-expression, a steadier metabolism</source>
        <translation>명확하고 자신 있는 말, 쉬운 자기표현, 보다 안정된 신진대사</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ajna</source>
        <translation>아즈나</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 6</source>
        <translation>신경계 중추 6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+22"/>
        <source>Light</source>
        <translation>빛</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>mind, intuition</source>
        <translation>마음, 직관</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the centre of brain, epiphysis</source>
        <translation>뇌의 중심, 송과선</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wisdom, will</source>
        <translation>지혜, 의지</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>intuition</source>
        <translation>직관</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>reason, will, intellect, logic, empathy, inspiration, directivity, analysis, imagination</source>
        <translation>이성, 의지, 지성, 논리, 공감, 영감, 지향성, 분석, 상상력</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>brain, hypophysis, hypothalamus, head, nervous system</source>
        <translation>뇌, 뇌하수체, 시상하부, 머리, 신경계</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>pituitary and Pineal glands, endocrine system, left brain hemisphere, nose, eyers, sinuses, nervous system</source>
        <translation>뇌하수체와 송과선, 내분비계, 좌뇌, 코, 눈, 부비동, 신경계</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>concentration, memory, the rhythm of sleep, coordination of the senses</source>
        <translation>집중력, 기억력, 수면 리듬, 감각의 협응</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>clarity of thought, a better memory, sound sleep, stronger intuition</source>
        <translation>명료한 사고, 향상된 기억력, 숙면, 강화된 직관</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sahasrara</source>
        <translation>사하스라라</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 7</source>
        <translation>신경계 중추 7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>violet</source>
        <translation>보라</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>will, consciousness, creativity</source>
        <translation>의지, 의식, 창조성</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>top of the head, vertex</source>
        <translation>정수리, 두정</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>우주적 인식, 초의식, 합일</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>collective mind</source>
        <translation>집단 의식</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>spirituality, wisdom, enlightenment, self-actualization, unselfishness, integrity</source>
        <translation>영성, 지혜, 깨달음, 자아실현, 이타심, 진실성</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>brain, pineal gland, skin, reproduction, hormone balance</source>
        <translation>뇌, 송과선, 피부, 생식, 호르몬 균형</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>hypothalamus, cerebrum, right brain hemisphere, pituitary gland,  central nervous system, subconscious functioning</source>
        <translation>시상하부, 대뇌, 우뇌, 뇌하수체, 중추신경계, 잠재의식 기능</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>regulation of the nervous and hormone systems, the rhythm of sleep and waking, overall vitality</source>
        <translation>신경계와 호르몬계의 조절, 수면과 각성의 리듬, 전반적인 활력</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>inner peace, a sense of purpose, balanced hormones, deeper rest</source>
        <translation>내면의 평화, 목적 의식, 균형 잡힌 호르몬, 더 깊은 휴식</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 - survival, safety and the body&apos;s vitality. Extreme introversion: anxiety, mistrust, fear of change, withdrawal into oneself. Extreme extraversion: greed, aggression, stubbornness, striving for possession and dominance.</source>
        <translation>%1 - 생존, 안전, 신체의 활력. 극단적 내향: 불안, 불신, 변화에 대한 두려움, 자기 안으로의 움츠림. 극단적 외향: 탐욕, 공격성, 고집, 소유와 지배에 대한 욕구.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 - pleasure, sexuality and the joy of life. Extreme introversion: guilt, suppressed wishes, emotional coldness. Extreme extraversion: dependence on pleasure, jealousy, manipulation of others.</source>
        <translation>%1 - 즐거움, 성, 삶의 기쁨. 극단적 내향: 죄책감, 억눌린 욕구, 정서적 냉담. 극단적 외향: 쾌락 의존, 질투, 타인 조종.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 - will, power and self-esteem. Extreme introversion: self-doubt, indecision, fear of failure. Extreme extraversion: the urge to control, anger, ambition at any price.</source>
        <translation>%1 - 의지, 힘, 자존감. 극단적 내향: 자기 회의, 우유부단, 실패에 대한 두려움. 극단적 외향: 통제 욕구, 분노, 어떤 대가를 치르더라도 추구하는 야망.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 - love, compassion and relations with others. Extreme introversion: loneliness, resentment, fear of closeness. Extreme extraversion: self-sacrifice, possessive love, dependence on the approval of others.</source>
        <translation>%1 - 사랑, 연민, 타인과의 관계. 극단적 내향: 외로움, 원망, 친밀함에 대한 두려움. 극단적 외향: 자기희생, 소유욕적인 사랑, 타인의 인정에 대한 의존.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 - communication, self-expression and creativity. Extreme introversion: shyness, difficulty in speaking out, unexpressed feelings. Extreme extraversion: talkativeness, arrogance, an inability to listen.</source>
        <translation>%1 - 소통, 자기표현, 창조성. 극단적 내향: 수줍음, 말하기 어려움, 표현하지 못한 감정. 극단적 외향: 수다, 오만, 경청하지 못함.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 - intellect, intuition and insight. Extreme introversion: confusion, daydreaming, escape from reality. Extreme extraversion: dogmatism, cold rationality, intolerance of other views.</source>
        <translation>%1 - 지성, 직관, 통찰. 극단적 내향: 혼란, 공상, 현실 도피. 극단적 외향: 독단, 차가운 합리성, 다른 견해에 대한 불관용.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 - spirituality, the meaning of life and unity with the world. Extreme introversion: apathy, a feeling of emptiness, loss of meaning. Extreme extraversion: fanaticism, detachment from everyday life, a feeling of being chosen.</source>
        <translation>%1 - 영성, 삶의 의미, 세상과의 합일. 극단적 내향: 무관심, 공허감, 의미 상실. 극단적 외향: 광신, 일상생활과의 단절, 선택받았다는 느낌.</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Centers of the autonomic nervous system</source>
        <translation>자율신경계 중추</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Organs and Systems under control:</source>
        <translation>관장하는 장기 및 시스템:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Psychosomatic interpretation of the chakras</source>
        <translation>차크라의 심신의학적 해석</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The chakras view shows the energy centres of the body. The size of a centre is the energy level of the sectors that belong to it; its balance is the difference between the energies of its left-hand and right-hand sectors.</source>
        <translation>차크라 보기는 신체의 에너지 센터를 보여 줍니다. 센터의 크기는 해당 섹터의 에너지 수준이며, 균형은 좌측 섹터와 우측 섹터의 에너지 차이입니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The chakra sectors follow the tradition of Ayurvedic medicine and differ from the sectors of the finger images.</source>
        <translation>차크라 섹터는 아유르베다 의학의 전통을 따르며 손가락 이미지의 섹터와 다릅니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>On the graph the grey or green corridor holds the optimal values, the yellow corridor values that deserve attention and the red corridor values far from the optimum.</source>
        <translation>그래프에서 회색 또는 초록색 구간은 최적 값, 노란색 구간은 주의가 필요한 값, 빨간색 구간은 최적과 거리가 먼 값을 나타냅니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The left side of the screen stands for social life and extroversion, the right side for private life and introversion.</source>
        <translation>화면의 왼쪽은 사회생활과 외향성을, 오른쪽은 개인생활과 내향성을 나타냅니다.</translation>
    </message>
</context>
<context>
    <name>ChakraMusic</name>
    <message>
        <location filename="../../audio/chakramusic.cpp" line="+1"/>
        <source>Save music</source>
        <translation>음악 저장</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The music could not be written to %1.</source>
        <translation>음악을 %1에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The music could not be made because the sound sample %1 could not be read.</source>
        <translation>사운드 샘플 %1을(를) 읽을 수 없어 음악을 만들 수 없습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The music could not be made because the track is too long.</source>
        <translation>트랙이 너무 길어 음악을 만들 수 없습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The music could not be made.</source>
        <translation>음악을 만들 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ChakraParam</name>
    <message>
        <location filename="../../document/datafiletables.cpp" line="-333"/>
        <location filename="../../interpretation/chakraparam.cpp" line="+24"/>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../interpretation/chakraparam.cpp" line="+10"/>
        <source>Alignment</source>
        <translation>정렬</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../interpretation/chakraparam.cpp" line="-5"/>
        <source>Asymmetry</source>
        <translation>비대칭</translation>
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
        <translation>정렬</translation>
    </message>
    <message>
        <location filename="../../interpretation/chakraparams.cpp" line="+5"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="+2"/>
        <source>Average energy</source>
        <translation>평균 에너지</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <location filename="../../display/chakrawidget.cpp" line="+177"/>
        <source>Nervous center info</source>
        <translation>신경 중추 정보</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Chakra info</source>
        <translation>차크라 정보</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <location filename="../../pictures/chakrawidget_p.cpp" line="+446"/>
        <source>Extravert</source>
        <translation>외향</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Social life</source>
        <translation>사회생활</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Toward others</source>
        <translation>타인을 향해</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Work</source>
        <translation>일</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Introvert</source>
        <translation>내향</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Inner emotions</source>
        <translation>내면의 감정</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Toward oneself</source>
        <translation>자신을 향해</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Home</source>
        <translation>가정</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Alignment</source>
        <translation>정렬</translation>
    </message>
</context>
<context>
    <name>CompareFieldsWidget</name>
    <message>
        <location filename="../../windows/comparison/comparefieldswidget.ui" line="+14"/>
        <source>Form</source>
        <translation>형태</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Left</source>
        <translation>좌측</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Front</source>
        <translation>정면</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Right</source>
        <translation>우측</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Show original image</source>
        <translation>원본 이미지 표시</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Energy palette</source>
        <translation>에너지 팔레트</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Contrast palette</source>
        <translation>대비 팔레트</translation>
    </message>
</context>
<context>
    <name>CompareListWindow</name>
    <message>
        <location filename="../../mainwindow/comparelistwindow.ui" line="+6"/>
        <source>Compare</source>
        <comment>title</comment>
        <translation>비교</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Compare</source>
        <comment>button</comment>
        <translation>비교</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Clear all</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <location filename="../../mainwindow/comparelistwindow.cpp" line="+152"/>
        <source>Question</source>
        <translation>질문</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove from compare ?</source>
        <translation>비교에서 제거하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <location filename="../../cloud/items/comparemodel.cpp" line="+14"/>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created (length)</source>
        <translation>생성일 (소요 시간)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <location filename="../../windows/comparison/comparewindow.ui" line="+14"/>
        <location line="+877"/>
        <location line="+3"/>
        <source>Compare</source>
        <translation>비교</translation>
    </message>
    <message>
        <location line="-844"/>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+3"/>
        <location filename="../../windows/comparison/comparewindow.cpp" line="+1172"/>
        <location line="+114"/>
        <source>Save as picture</source>
        <translation>이미지로 저장</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Report</source>
        <translation>보고서</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+3"/>
        <location line="+880"/>
        <location line="+3"/>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <location line="-863"/>
        <location line="+3"/>
        <location filename="../../windows/comparison/comparewindow.cpp" line="-861"/>
        <source>Statistics</source>
        <translation>통계</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Plots</source>
        <translation>플롯</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Charts</source>
        <translation>차트</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Cloud</source>
        <translation>포인트 클라우드</translation>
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
&lt;td width=&quot;15&quot; style=&quot;background-color:#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;매우 낮음&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td width=&quot;15&quot; style=&quot;background-color:#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;낮음&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td width=&quot;15&quot; style=&quot;background-color:#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;최적&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td width=&quot;15&quot; style=&quot;background-color:#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;높음&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td width=&quot;15&quot; style=&quot;background-color:#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;매우 높음&lt;/td&gt;
&lt;/tr&gt;
&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>Neurodynamic characteristics</source>
        <translation>신경역학적 특성</translation>
    </message>
    <message>
        <location line="+118"/>
        <location line="+176"/>
        <location line="+3"/>
        <source>Analysis</source>
        <translation>분석</translation>
    </message>
    <message>
        <location line="-105"/>
        <location line="+3"/>
        <source>Energy field</source>
        <translation>에너지 필드</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <location filename="../../windows/comparison/comparewindow.cpp" line="+149"/>
        <source>Chakras</source>
        <translation>차크라</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <source>Area diagram</source>
        <translation>면적 다이어그램</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <source>Energy diagram</source>
        <translation>에너지 다이어그램</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <location filename="../../windows/comparison/comparewindow.cpp" line="+749"/>
        <source>Graphs</source>
        <translation>그래프</translation>
    </message>
    <message>
        <location line="+45"/>
        <location line="+3"/>
        <source>Fingers</source>
        <translation>손가락</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+3"/>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+3"/>
        <source>Balance</source>
        <translation>균형</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Neurodynamic</source>
        <translation>신경역학</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <source>Doshas</source>
        <translation>도샤</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <source>Lifestyle</source>
        <translation>생활 습관</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <source>Enneagram</source>
        <translation>에니어그램</translation>
    </message>
    <message>
        <location filename="../../windows/comparison/comparewindow.cpp" line="-1119"/>
        <source>Parameters</source>
        <translation>매개변수</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Colored view</source>
        <translation>컬러 보기</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+263"/>
        <source>Nervous centers</source>
        <translation>신경 중추</translation>
    </message>
    <message>
        <location line="-183"/>
        <source>Left energy</source>
        <translation>좌측 에너지</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Front energy</source>
        <translation>정면 에너지</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right energy</source>
        <translation>우측 에너지</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+186"/>
        <source>Chakras alignment</source>
        <translation>차크라 정렬</translation>
    </message>
    <message>
        <location line="-84"/>
        <source>Min</source>
        <translation>최소</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Max</source>
        <translation>최대</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mid</source>
        <translation>중간</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Nervous centers alignment</source>
        <translation>신경 중추 정렬</translation>
    </message>
    <message>
        <location line="+202"/>
        <source>Energy reserve</source>
        <translation>에너지 보유량</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Loading... (%1/%2)</source>
        <translation>로드 중... (%1/%2)</translation>
    </message>
    <message>
        <location line="+340"/>
        <source>Whole image</source>
        <translation>전체 이미지</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>PNG files (*.png)</source>
        <translation>PNG 파일 (*.png)</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Compare %1 - plots</source>
        <translation>%1 비교 - 플롯</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Compare %1 - charts</source>
        <translation>%1 비교 - 차트</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Compare %1 - cloud</source>
        <translation>%1 비교 - 포인트 클라우드</translation>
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
        <translation>%1 비교</translation>
    </message>
    <message>
        <location line="-356"/>
        <source>Compare %1 Statistics</source>
        <translation>%1 비교 통계</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Compare energy field</source>
        <translation>에너지 필드 비교</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+4"/>
        <source>Compare diagram</source>
        <translation>다이어그램 비교</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Balance %1</source>
        <translation>%1 균형</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Compare fields</source>
        <translation>필드 비교</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+29"/>
        <location line="+52"/>
        <location line="+152"/>
        <source>Compare parameters</source>
        <translation>매개변수 비교</translation>
    </message>
    <message>
        <location line="-165"/>
        <source>Building the report...</source>
        <translation>보고서 작성 중...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <location filename="../../app/custommessageform.ui" line="+98"/>
        <source>Don&apos;t show this message again</source>
        <translation>이 메시지를 다시 표시하지 않음</translation>
    </message>
    <message>
        <location line="+85"/>
        <location line="+3"/>
        <location filename="../../app/custommessageform.cpp" line="+25"/>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <location filename="../../widgets/customprintpreviewdialog.cpp" line="+17"/>
        <source>Print preview</source>
        <translation>인쇄 미리 보기</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+38"/>
        <location line="+16"/>
        <source>Save as picture</source>
        <translation>이미지로 저장</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+57"/>
        <location line="+13"/>
        <source>Save as PDF</source>
        <translation>PDF로 저장</translation>
    </message>
    <message>
        <location line="-67"/>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>PNG files (*.png)</source>
        <translation>PNG 파일 (*.png)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>PDF files (*.pdf)</source>
        <translation>PDF 파일 (*.pdf)</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <location filename="../../document/datafiletables.cpp" line="-146"/>
        <location line="+499"/>
        <source>Parameters</source>
        <translation>매개변수</translation>
    </message>
    <message>
        <location line="-497"/>
        <source>Energy field</source>
        <translation>에너지 필드</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left</source>
        <translation>좌측</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Front</source>
        <translation>정면</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right</source>
        <translation>우측</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Area</source>
        <translation>면적</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+194"/>
        <location line="+44"/>
        <location line="+23"/>
        <location line="+71"/>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
    <message>
        <location line="-258"/>
        <source>Lifestyle</source>
        <translation>생활 습관</translation>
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
        <translation>이름</translation>
    </message>
    <message>
        <location line="-165"/>
        <source>Enneagram</source>
        <translation>에니어그램</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Doshas</source>
        <translation>도샤</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Energy deviation</source>
        <translation>에너지 편차</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Deviation</source>
        <translation>편차</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Vertebrae</source>
        <translation>척추</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+93"/>
        <location line="+41"/>
        <source>Balance</source>
        <translation>균형</translation>
    </message>
    <message>
        <location line="-93"/>
        <source>Teeth</source>
        <translation>치아</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Yin Yang</source>
        <translation>음양</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Yin</source>
        <translation>음</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yang</source>
        <translation>양</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Organs and systems</source>
        <translation>장기 및 시스템</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Organ</source>
        <translation>장기</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Fingers and sectors</source>
        <translation>손가락 및 섹터</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finger</source>
        <translation>손가락</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sector</source>
        <translation>섹터</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>M</source>
        <translation>남</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F</source>
        <translation>여</translation>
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
        <translation>YYYY</translation>
    </message>
</context>
<context>
    <name>DatefilterPopup</name>
    <message>
        <location filename="../../cards/datefilterpopup.ui" line="+9"/>
        <source>Date filter</source>
        <translation>날짜 필터</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <location filename="../../calibration/deviceconfigform.ui" line="+6"/>
        <source>Device config</source>
        <translation>장치 구성</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+1"/>
        <source>Copy to clipboard</source>
        <translation>클립보드에 복사</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <location filename="../../calibration/deviceconfigform.cpp" line="+409"/>
        <location line="+7"/>
        <source>Save as picture</source>
        <translation>이미지로 저장</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Non filtered image</source>
        <translation>필터링되지 않은 이미지</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+1"/>
        <location line="+864"/>
        <location line="+1"/>
        <source>Show original image</source>
        <translation>원본 이미지 표시</translation>
    </message>
    <message>
        <location line="-856"/>
        <location line="+1"/>
        <location line="+860"/>
        <location line="+1"/>
        <source>Energy palette</source>
        <translation>에너지 팔레트</translation>
    </message>
    <message>
        <location line="-852"/>
        <location line="+1"/>
        <location line="+856"/>
        <location line="+1"/>
        <source>Contrast palette</source>
        <translation>대비 팔레트</translation>
    </message>
    <message>
        <location line="-845"/>
        <location line="+1"/>
        <source>Show contours</source>
        <translation>윤곽선 표시</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+1"/>
        <source>Show image center</source>
        <translation>이미지 중심 표시</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Image center (X, Y)</source>
        <translation>이미지 중심 (X, Y)</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Parameters</source>
        <translation>매개변수</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Image size</source>
        <translation>이미지 크기</translation>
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
        <translation>타원 크기</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Inner circle radius</source>
        <translation>내부 원 반지름</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Area</source>
        <translation>면적</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Normalized area</source>
        <translation>정규화 면적</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>에너지, 10&lt;sup&gt;-2&lt;/sup&gt; 줄</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Average glow intensity</source>
        <translation>평균 발광 강도</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Inner contour length</source>
        <translation>내부 윤곽선 길이</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Inner contour radius</source>
        <translation>내부 윤곽선 반지름</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Outer contour length</source>
        <translation>외부 윤곽선 길이</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Outer contour radius</source>
        <translation>외부 윤곽선 반지름</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Entropy coefficient</source>
        <translation>엔트로피 계수</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Form coefficient</source>
        <translation>형태 계수</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Top sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>상단 섹터 에너지, 10&lt;sup&gt;-2&lt;/sup&gt; 줄</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Bottom sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>하단 섹터 에너지, 10&lt;sup&gt;-2&lt;/sup&gt; 줄</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Left sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>좌측 섹터 에너지, 10&lt;sup&gt;-2&lt;/sup&gt; 줄</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Right sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>우측 섹터 에너지, 10&lt;sup&gt;-2&lt;/sup&gt; 줄</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Top/bottom difference, %</source>
        <translation>상하 차이, %</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Left/right difference, %</source>
        <translation>좌우 차이, %</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Spectrum</source>
        <translation>스펙트럼</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Spectrum parameters</source>
        <translation>스펙트럼 매개변수</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Maximum intensity</source>
        <translation>최대 강도</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Minimum intensity:</source>
        <translation>최소 강도:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Mean intensity:</source>
        <translation>평균 강도:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Peak intensity:</source>
        <translation>피크 강도:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Spectrum width:</source>
        <translation>스펙트럼 폭:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Histogram position</source>
        <translation>히스토그램 위치</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Intensity:</source>
        <translation>강도:</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+10"/>
        <location filename="../../calibration/deviceconfigform.cpp" line="-21"/>
        <source>No</source>
        <translation>없음</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Pixel count:</source>
        <translation>픽셀 수:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Show filtered spectrum</source>
        <translation>필터링된 스펙트럼 표시</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Isoline</source>
        <translation>등치선</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+109"/>
        <location line="+267"/>
        <source>Results</source>
        <translation>결과</translation>
    </message>
    <message>
        <location line="-359"/>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>QC Сheck</source>
        <translation>QC 검사</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+291"/>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <location line="-279"/>
        <location line="+285"/>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <location line="-241"/>
        <source>Calibration</source>
        <translation>보정</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Inner ellipse</source>
        <translation>내부 타원</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Energy balance</source>
        <translation>에너지 균형</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Charge control</source>
        <translation>충전 관리</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Submit to database</source>
        <translation>데이터베이스에 제출</translation>
    </message>
    <message>
        <location line="+50"/>
        <location line="+12"/>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Connecting... Please wait.</source>
        <translation>연결 중... 잠시 기다려 주세요.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Device info</source>
        <translation>장치 정보</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Chip ID</source>
        <translation>칩 ID</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Serial number</source>
        <translation>일련번호</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Noise filter</source>
        <translation>노이즈 필터</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Level</source>
        <translation>레벨</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Scan</source>
        <translation>스캔</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Get image</source>
        <translation>이미지 가져오기</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Read parameters</source>
        <translation>매개변수 읽기</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Scan series</source>
        <translation>연속 스캔</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Number of images</source>
        <translation>이미지 수</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Interval</source>
        <translation>간격</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> seconds</source>
        <translation> 초</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Device parameters</source>
        <translation>장치 매개변수</translation>
    </message>
    <message>
        <location filename="../../calibration/deviceconfigform.cpp" line="-159"/>
        <source>Device not connected</source>
        <translation>장치가 연결되지 않았습니다</translation>
    </message>
    <message>
        <location line="+173"/>
        <source>PNG files (*.png)</source>
        <translation>PNG 파일 (*.png)</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>In progress...</source>
        <translation>진행 중...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No image</source>
        <translation>이미지 없음</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>금속 실린더 인서트를 꺼내고 유리 전극 주변을 환기한 후 금속 실린더 인서트를 다시 넣으세요.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>%n초 후 다음 주기가 시작됩니다</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+5"/>
        <location line="+24"/>
        <source>Passed</source>
        <translation>통과</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Wrong inner radius: %1</source>
        <translation>잘못된 내부 반지름: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Wrong energy balance between the top and bottom parts of the image %1 (%2/%3)</source>
        <translation>이미지 상단과 하단의 에너지 균형이 잘못되었습니다 %1 (%2/%3)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Wrong energy balance between the left and right parts of the image %1 (%2/%3)</source>
        <translation>이미지 좌측과 우측의 에너지 균형이 잘못되었습니다 %1 (%2/%3)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>New value set: %1</source>
        <translation>새 값 설정: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Parameters do not exist</source>
        <translation>매개변수가 없습니다</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Success</source>
        <translation>성공</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Already present in database</source>
        <translation>이미 데이터베이스에 있습니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unknown device type</source>
        <translation>알 수 없는 장치 유형</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>QC Check passed.</source>
        <translation>QC 검사를 통과했습니다.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Please stop the QC Check.</source>
        <translation>QC 검사를 중지하세요.</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <location filename="../../calibration/deviceinfodialog.ui" line="+14"/>
        <source>Device info</source>
        <translation>장치 정보</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Loading device info...</source>
        <translation>장치 정보를 불러오는 중...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Error loading data</source>
        <translation>데이터 로드 오류</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Chip ID</source>
        <translation>칩 ID</translation>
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
        <translation>알 수 없음</translation>
    </message>
    <message>
        <location line="-107"/>
        <source>Serial number</source>
        <translation>일련번호</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Initiation date</source>
        <translation>개시일</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Last capture date</source>
        <translation>마지막 촬영일</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Last calibration date</source>
        <translation>마지막 보정일</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Total amount of scans</source>
        <translation>총 스캔 횟수</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Total amount of captures</source>
        <translation>총 촬영 횟수</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <location filename="../../calibration/deviceparameterseditor.cpp" line="+77"/>
        <source>Apply changes</source>
        <translation>변경 사항 적용</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The device did not confirm the parameters.</source>
        <translation>장치가 매개변수를 확인하지 않았습니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Presets</source>
        <translation>프리셋</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Load</source>
        <translation>불러오기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Reset to defaults</source>
        <translation>기본값으로 재설정</translation>
    </message>
    <message>
        <location line="+213"/>
        <location line="+14"/>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Please enter name</source>
        <translation>이름을 입력하세요</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Preset with this name already exists.</source>
        <translation>같은 이름의 프리셋이 이미 있습니다.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Question</source>
        <translation>질문</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete preset?</source>
        <translation>프리셋을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>User defined</source>
        <translation>사용자 정의</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Appendix</source>
        <translation>충수</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>상행결장</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>맹장</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>심혈관계</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>대뇌 영역 (혈관)</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>관상동맥</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>하행결장</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>십이지장</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>송과선</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>시상하부</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>면역계</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>턱, 왼쪽 치아</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>턱, 오른쪽 치아</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>왼쪽 신장</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>간</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>유선, 호흡계</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>신경계</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>뇌하수체</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>직장</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>직장, 전립선</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>호흡계</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>오른쪽 신장</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>심장 우측</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>천골</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>천골, 전립선</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>S상결장</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>척추 - 경추부</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>척추 - 요추부</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>척추 - 흉추부</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>비장</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>갑상선</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>갑상선, 인후, 후두, 기관</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>횡행결장</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>비뇨생식계</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <location filename="../../display/diagramwidget.cpp" line="+22"/>
        <source>Show labels</source>
        <translation>레이블 표시</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Show title</source>
        <translation>제목 표시</translation>
    </message>
</context>
<context>
    <name>DiagramWidgetPrivate</name>
    <message>
        <location filename="../../pictures/diagramwidget_p.cpp" line="+354"/>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right</source>
        <translation>오른쪽</translation>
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
        <translation>이름</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Associated with the elements</source>
        <translation>관련 원소</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Governs</source>
        <translation>관장</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Connected with the following organs</source>
        <translation>연결된 장기</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Characteristics of imbalance may include</source>
        <translation>불균형의 특징</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To balance, Ayurveda recommends</source>
        <translation>균형을 위한 아유르베다 권장 사항</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Energy deviation</source>
        <translation>에너지 편차</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Deviation</source>
        <translation>편차</translation>
    </message>
</context>
<context>
    <name>DoshaInformation</name>
    <message>
        <location filename="../../interpretation/doshainformation.cpp" line="+23"/>
        <source>Vata</source>
        <translation>바타</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>air and ether (space)</source>
        <translation>공기와 에테르(공간)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>호흡, 순환, 신경 자극을 포함한 움직임</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>대장, 뇌, 허벅지, 뼈, 신장, 방광, 췌장</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>anxiety, insomnia, dry skin, and digestive issues</source>
        <translation>불안, 불면, 건조한 피부, 소화 문제</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>warm and nourishing foods, routine, and practices that promote grounding and relaxation</source>
        <translation>따뜻하고 영양가 있는 음식, 규칙적인 생활, 안정과 이완을 돕는 수련</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pitta</source>
        <translation>피타</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fire and water</source>
        <translation>불과 물</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>digestion, metabolism, and energy production</source>
        <translation>소화, 신진대사, 에너지 생성</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>소장, 간, 비장, 담낭, 신장, 심장, 췌장</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>irritability, inflammation, acidity, and skin issues</source>
        <translation>과민, 염증, 위산 과다, 피부 문제</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cooling and soothing foods, mindfulness, and activities that promote a calm and composed state</source>
        <translation>시원하고 진정시키는 음식, 마음챙김, 차분하고 안정된 상태를 돕는 활동</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kapha</source>
        <translation>카파</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>earth and water</source>
        <translation>흙과 물</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>structure and lubrication in the body</source>
        <translation>신체의 구조와 윤활</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>위, 폐, 심포, 삼초, 방광, 췌장</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>lethargy, weight gain, congestion, and respiratory issues</source>
        <translation>무기력, 체중 증가, 울혈, 호흡기 문제</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>warm and light foods, regular exercise, and activities that promote stimulation and warmth</source>
        <translation>따뜻하고 가벼운 음식, 규칙적인 운동, 자극과 온기를 주는 활동</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Ayurveda, the traditional medicine of India, describes three doshas, Vata, Pitta and Kapha: the forces made of the five elements that govern the processes of the body and the mind. Every person is born with an individual constitution, a combination of the three doshas in which one or two of them usually prevail. As long as the doshas stay in the proportion of this constitution the person keeps well; when one of them grows too strong or too weak, the balance is lost, and such an imbalance is regarded as a cause of health problems.</source>
        <translation>인도의 전통 의학인 아유르베다는 바타, 피타, 카파의 세 가지 도샤를 설명합니다. 이는 다섯 원소로 이루어져 몸과 마음의 작용을 관장하는 힘입니다. 모든 사람은 세 도샤가 조합된 고유한 체질을 지니고 태어나며, 보통 그중 하나 또는 두 개가 우세합니다. 도샤가 이 체질의 비율을 유지하는 동안에는 건강이 유지되지만, 어느 하나가 너무 강해지거나 약해지면 균형이 깨지며, 이러한 불균형은 건강 문제의 원인으로 여겨집니다.</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <location filename="../../pictures/doshaswidget.cpp" line="+64"/>
        <source>Energy deviation</source>
        <translation>에너지 편차</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>Dosha info</source>
        <translation>도샤 정보</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <location filename="../../cloud/downloadsource.cpp" line="+236"/>
        <source>Problem opening save file &apos;%1&apos;: %2</source>
        <translation>저장 파일 ‘%1’을(를) 여는 중 문제 발생: %2</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The save file is not open.</source>
        <translation>저장 파일이 열려 있지 않습니다.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+34"/>
        <source>Problem writing save file &apos;%1&apos;: %2</source>
        <translation>저장 파일 ‘%1’에 쓰는 중 문제 발생: %2</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <location filename="../../windows/detail/editdocumentwindow.ui" line="+14"/>
        <source>Edit document</source>
        <translation>문서 편집</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+3"/>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Bold</source>
        <translation>굵게</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Italic</source>
        <translation>기울임꼴</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Underline</source>
        <translation>밑줄</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align left</source>
        <translation>왼쪽 정렬</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align center</source>
        <translation>가운데 정렬</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align right</source>
        <translation>오른쪽 정렬</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align justify</source>
        <translation>양쪽 정렬</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Font color</source>
        <translation>글꼴 색</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Background</source>
        <translation>배경</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+3"/>
        <source>Insert image</source>
        <translation>이미지 삽입</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+3"/>
        <source>Page setup</source>
        <translation>페이지 설정</translation>
    </message>
    <message>
        <location filename="../../windows/detail/editdocumentwindow.cpp" line="+443"/>
        <source>Print Document</source>
        <translation>문서 인쇄</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+7"/>
        <source>Save as PDF</source>
        <translation>PDF로 저장</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file %1 could not be written.</source>
        <translation>%1 파일을 쓸 수 없습니다.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Share</source>
        <translation>공유</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The document could not be written to %1; nothing is shared.</source>
        <translation>문서를 %1에 쓸 수 없어 공유하지 않았습니다.</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>문서가 수정되었습니다.
변경 내용을 저장하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <location filename="../../scan/editimagewindow.ui" line="+9"/>
        <source>Edit finger image</source>
        <translation>손가락 이미지 편집</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../scan/editimagewindow.cpp" line="+46"/>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../scan/editimagewindow.cpp" line="+4"/>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Brush size</source>
        <translation>브러시 크기</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Edit ellipse</source>
        <translation>타원 편집</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reset ellipse</source>
        <translation>타원 초기화</translation>
    </message>
    <message>
        <location filename="../../scan/editimagewindow.cpp" line="-18"/>
        <source>Edit image</source>
        <translation>이미지 편집</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Fill color</source>
        <translation>채우기 색</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <location filename="../../scan/editofflineexpdialog.ui" line="+9"/>
        <source>Edit offline experiment</source>
        <translation>오프라인 스캔 편집</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Save changes</source>
        <translation>변경 사항 저장</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePlot</name>
    <message>
        <location filename="../../plot/energybalanceplot.cpp" line="+29"/>
        <source>Organ</source>
        <translation>장기</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Very low</source>
        <translation>매우 낮음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>정상</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <comment>Organs</comment>
        <translation>높음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>매우 높음</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>left</source>
        <translation>좌측</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>right</source>
        <translation>우측</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>energy</source>
        <translation>에너지</translation>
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
        <translation>색</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+4"/>
        <location line="+2"/>
        <location line="+7"/>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Alignment</source>
        <translation>정렬</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>HS left</source>
        <translation>HS 좌측</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>HS right</source>
        <translation>HS 우측</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Energy diagram</source>
        <translation>에너지 다이어그램</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Deviation</source>
        <translation>편차</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Lifestyle</source>
        <translation>생활 습관</translation>
    </message>
</context>
<context>
    <name>EnergyFullReport</name>
    <message>
        <location filename="../../reports/energyfullreport.cpp" line="+18"/>
        <source>Energy reserve</source>
        <translation>에너지 보유량</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Deviation</source>
        <translation>편차</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Low</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>낮음</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Normal</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>정상</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>High</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>높음</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Balance</source>
        <translation>균형</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Level of energy: %1</source>
        <translation>에너지 수준: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lifestyle</source>
        <translation>생활 습관</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lifestyle conclusions and recommendations&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;by the Velmora lifestyle team, after the recommendations of our nutrition and wellness advisers&lt;/i&gt;</source>
        <translation>생활 습관 결론 및 권장 사항&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;Velmora 생활 습관 팀 작성, 영양 및 웰니스 자문위원의 권장 사항에 따름&lt;/i&gt;</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Following spheres of your life need to be corrected:</source>
        <translation>다음 생활 영역의 개선이 필요합니다:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your lifestyle is ideal! How did you make it?!? Please share your secrets with others.</source>
        <translation>생활 습관이 이상적입니다! 어떻게 하셨나요?! 다른 분들과 비결을 공유해 주세요.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your lifestyle is almost ideal. We are quite impressed!</source>
        <translation>생활 습관이 거의 이상적입니다. 정말 인상적입니다!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are having normal lifestyle, but there is a space to improve. You can do even better.</source>
        <translation>생활 습관이 정상이지만 개선의 여지가 있습니다. 더 잘하실 수 있습니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You are having a standard lifestyle, but you can do better!</source>
        <translation>일반적인 생활 습관이지만 더 잘하실 수 있습니다!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The lifestyle recommendations were prepared by the Velmora lifestyle team with certified nutrition and wellness advisers. For a personal plan and further recommendations, ask the specialist who made your scan.</source>
        <translation>생활 습관 권장 사항은 공인 영양 및 웰니스 자문위원과 함께 Velmora 생활 습관 팀이 작성했습니다. 개인 계획과 추가 권장 사항은 스캔을 진행한 전문가에게 문의하세요.</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <location filename="../../windows/viewer/energywindow.ui" line="+115"/>
        <location line="+3150"/>
        <location line="+3"/>
        <source>Fingers</source>
        <translation>손가락</translation>
    </message>
    <message>
        <location line="-3125"/>
        <location line="+189"/>
        <location line="+3162"/>
        <location line="+3"/>
        <location line="+39"/>
        <location line="+3"/>
        <source>Show original image</source>
        <translation>원본 이미지 표시</translation>
    </message>
    <message>
        <location line="-3371"/>
        <location line="+189"/>
        <location line="+3151"/>
        <location line="+3"/>
        <location line="+39"/>
        <location line="+3"/>
        <source>Energy palette</source>
        <translation>에너지 팔레트</translation>
    </message>
    <message>
        <location line="-3360"/>
        <location line="+189"/>
        <location line="+3140"/>
        <location line="+3"/>
        <location line="+39"/>
        <location line="+3"/>
        <source>Contrast palette</source>
        <translation>대비 팔레트</translation>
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
        <translation>이미지로 저장</translation>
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
        <translation>정보</translation>
    </message>
    <message>
        <location line="-2748"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="-694"/>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
    <message>
        <location line="+145"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="+1199"/>
        <source>Save all pictures</source>
        <translation>모든 이미지 저장</translation>
    </message>
    <message>
        <location line="+82"/>
        <location line="+2771"/>
        <location line="+3"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="-746"/>
        <source>Chakras</source>
        <translation>차크라</translation>
    </message>
    <message>
        <location line="-2647"/>
        <source>See balanced view</source>
        <translation>균형 보기</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Colored view</source>
        <translation>컬러 보기</translation>
    </message>
    <message>
        <location line="+41"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="+0"/>
        <source>Nervous centers</source>
        <translation>신경 중추</translation>
    </message>
    <message>
        <location line="+66"/>
        <location line="+412"/>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <location line="-353"/>
        <source>Yin – Yang balance</source>
        <translation>음양 균형</translation>
    </message>
    <message>
        <location line="+130"/>
        <location line="+1677"/>
        <source>Left side</source>
        <translation>좌측</translation>
    </message>
    <message>
        <location line="-1661"/>
        <location line="+1674"/>
        <source>Right side</source>
        <translation>우측</translation>
    </message>
    <message>
        <location line="-1563"/>
        <source>Meridian</source>
        <translation>경락</translation>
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
&lt;td&gt;낮음&lt;/td&gt;
&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td bgcolor=&quot;#f0ba8a&quot; width=&quot;15&quot;&gt;&amp;nbsp;&lt;/td&gt;
&lt;td nowrap=&quot;nowrap&quot;&gt;저하&lt;/td&gt;
&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td bgcolor=&quot;#b3d79c&quot; width=&quot;15&quot;&gt;&amp;nbsp;&lt;/td&gt;
&lt;td&gt;최적&lt;/td&gt;
&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td bgcolor=&quot;#fbf9d2&quot; width=&quot;15&quot;&gt;&amp;nbsp;&lt;/td&gt;
&lt;td&gt;증가&lt;/td&gt;
&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td bgcolor=&quot;#fcf5a5&quot; width=&quot;15&quot;&gt;&amp;nbsp;&lt;/td&gt;
&lt;td&gt;높음&lt;/td&gt;
&lt;/tr&gt;
&lt;/table&gt;
</translation>
    </message>
    <message>
        <location line="-1207"/>
        <location line="+2304"/>
        <source>Doshas</source>
        <translation>도샤</translation>
    </message>
    <message>
        <location line="-2196"/>
        <location line="+2227"/>
        <location line="+3"/>
        <source>Lifestyle</source>
        <translation>생활 습관</translation>
    </message>
    <message>
        <location line="-2125"/>
        <location line="+2139"/>
        <location line="+3"/>
        <source>Enneagram</source>
        <translation>에니어그램</translation>
    </message>
    <message>
        <location line="-2034"/>
        <location line="+1997"/>
        <location line="+3"/>
        <source>Teeth</source>
        <translation>치아</translation>
    </message>
    <message>
        <location line="-1809"/>
        <location line="+1691"/>
        <location line="+3"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="+171"/>
        <source>Vertebrae</source>
        <translation>척추</translation>
    </message>
    <message>
        <location line="-1471"/>
        <location line="+1358"/>
        <location line="+3"/>
        <source>Area diagram</source>
        <translation>면적 다이어그램</translation>
    </message>
    <message>
        <location line="-1256"/>
        <source>See optimal area diagram</source>
        <translation>최적 면적 다이어그램 보기</translation>
    </message>
    <message>
        <location line="+82"/>
        <location line="+1120"/>
        <location line="+3"/>
        <source>Energy diagram</source>
        <translation>에너지 다이어그램</translation>
    </message>
    <message>
        <location line="-1018"/>
        <source>See optimal energy diagram</source>
        <translation>최적 에너지 다이어그램 보기</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show area diagram</source>
        <translation>면적 다이어그램 표시</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Energy balance</source>
        <translation>에너지 균형</translation>
    </message>
    <message>
        <location line="+136"/>
        <location line="+864"/>
        <location line="+3"/>
        <source>Organs energy</source>
        <translation>장기 에너지</translation>
    </message>
    <message>
        <location line="-622"/>
        <location line="+41"/>
        <source>Organs and systems</source>
        <translation>장기 및 시스템</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Energy Scan Analysis</source>
        <translation>에너지 스캔 분석</translation>
    </message>
    <message>
        <location line="+109"/>
        <location line="+443"/>
        <location line="+3"/>
        <source>Biorhythms</source>
        <translation>바이오리듬</translation>
    </message>
    <message>
        <location line="-303"/>
        <location line="+88"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="+596"/>
        <source>Save as PDF</source>
        <translation>PDF로 저장</translation>
    </message>
    <message>
        <location line="+51"/>
        <location line="+3"/>
        <source>Energy field</source>
        <translation>에너지 필드</translation>
    </message>
    <message>
        <location line="+48"/>
        <location line="+3"/>
        <source>Balance</source>
        <translation>균형</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+3"/>
        <source>Analysis</source>
        <translation>분석</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+3"/>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Report</source>
        <translation>보고서</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+3"/>
        <source>Yin Yang</source>
        <translation>음양</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+3"/>
        <location line="+180"/>
        <location line="+3"/>
        <source>Products</source>
        <translation>제품</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/energywindow.cpp" line="-1862"/>
        <source>Hover over to see description</source>
        <translation>마우스를 올리면 설명이 표시됩니다</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>To use individual music you need to have Sonquil (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>개인 음악을 사용하려면 Sonquil이 필요합니다(&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</translation>
    </message>
    <message>
        <location line="+224"/>
        <source>How to interpret?</source>
        <translation>어떻게 해석하나요?</translation>
    </message>
    <message>
        <location line="+311"/>
        <source>Energy reserve</source>
        <translation>에너지 보유량</translation>
    </message>
    <message>
        <location line="+268"/>
        <source>Loading...</source>
        <translation>로드 중...</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Download failed: %1</source>
        <translation>다운로드 실패: %1</translation>
    </message>
    <message>
        <location line="+377"/>
        <source>Tooth</source>
        <translation>치아</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+60"/>
        <source>Organs</source>
        <translation>장기</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>Meridians</source>
        <translation>경락</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Here you can see the actual sectors distribution for each finger by clicking on any finger – pop-up window will appear.&lt;br&gt;&lt;br&gt;Click the pallet button (in the top left corner of the pop-up window) to see the raw image in a grey-scale mode.&lt;br&gt;This mode uses 256 grades, so it is much more informative in terms of visual analysis than colored mode with only 10 grades.</source>
        <translation>손가락을 클릭하면 각 손가락의 실제 섹터 분포를 팝업 창에서 볼 수 있습니다.&lt;br&gt;&lt;br&gt;팝업 창 왼쪽 위의 팔레트 버튼을 클릭하면 원본 이미지를 회색조 모드로 볼 수 있습니다.&lt;br&gt;이 모드는 256단계를 사용하므로 10단계뿐인 컬러 모드보다 시각적 분석에 훨씬 유용합니다.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>This tab should be used for visual assessment of the glow in order to find abnormal emissions.&lt;br&gt;The light around the body model is not an aura: it is a projection of the sectors of the finger images.&lt;br&gt;Its colours are artificial; the real glow is grey-scale, and the raw images can be seen on the &quot;Fingers&quot; tab in grey-scale mode.&lt;br&gt;These images serve the structural analysis of the glow and its comparison with the &quot;Types of Photra/Lumex images&quot; manual, which can be requested from your local Velmora distributor.</source>
        <translation>이 탭은 비정상적인 방출을 찾기 위해 발광을 시각적으로 평가하는 데 사용합니다.&lt;br&gt;신체 모델 주위의 빛은 오라가 아니라 손가락 이미지 섹터의 투영입니다.&lt;br&gt;색상은 인위적인 것이며 실제 발광은 회색조입니다. 원본 이미지는 ‘손가락’ 탭에서 회색조 모드로 볼 수 있습니다.&lt;br&gt;이 이미지는 발광의 구조 분석과 ‘Photra/Lumex 이미지 유형’ 매뉴얼과의 비교에 사용되며, 매뉴얼은 현지 Velmora 대리점에 요청할 수 있습니다.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&quot;Yin Yang&quot; program is about 12 energy meridians based on the Traditional Chinese Medicine (TCM).&lt;br&gt;&lt;br&gt;In TCM six meridians have their points on the hands and six on the feet, while the Velmora sector diagram follows Su-Jok. This view bridges the two systems and analyses the TCM meridians through the Su-Jok points.&lt;br&gt;&lt;br&gt;Meridians that have only one sector on the hands get no balance.&lt;br&gt;&lt;br&gt;The two values shown are the meridian&apos;s energy (the mean energy of its sectors) and its balance (the difference between its left and right sectors in %).</source>
        <translation>‘음양’ 프로그램은 전통 중의학(TCM)에 기반한 12경락에 관한 것입니다.&lt;br&gt;&lt;br&gt;TCM에서는 6개 경락의 경혈이 손에, 6개가 발에 있으며, Velmora 섹터 다이어그램은 수지침(Su-Jok)을 따릅니다. 이 보기는 두 체계를 연결하여 수지침 경혈을 통해 TCM 경락을 분석합니다.&lt;br&gt;&lt;br&gt;손에 섹터가 하나뿐인 경락은 균형 값이 없습니다.&lt;br&gt;&lt;br&gt;표시되는 두 값은 경락의 에너지(섹터의 평균 에너지)와 균형(좌우 섹터의 차이, %)입니다.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The &lt;b&gt;stress index&lt;/b&gt; is calculated using a set of Velmora parameters and characterizes the level of physiological stress.</source>
        <translation>&lt;b&gt;스트레스 지수&lt;/b&gt;는 Velmora 매개변수 집합으로 계산되며 생리적 스트레스 수준을 나타냅니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Calm [0.0 &amp;gt; 2.0]: the body is relaxed, a state of rest.</source>
        <translation>안정 [0.0 &amp;gt; 2.0]: 몸이 이완된 휴식 상태입니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Optimal [2.0 &amp;gt; 3.0]: a normal level of activity.</source>
        <translation>최적 [2.0 &amp;gt; 3.0]: 정상적인 활동 수준입니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Increased [3.0 &amp;gt; 4.0]: the body copes with a raised load.</source>
        <translation>증가 [3.0 &amp;gt; 4.0]: 몸이 높아진 부하에 대처하고 있습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>High [4.0 &amp;gt; 6.0]: a strong load; rest is recommended.</source>
        <translation>높음 [4.0 &amp;gt; 6.0]: 부하가 큽니다. 휴식을 권장합니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Very high [6.0 &amp;gt; 8.0]: the reserves are being used up.</source>
        <translation>매우 높음 [6.0 &amp;gt; 8.0]: 예비력이 소모되고 있습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Excessive [8.0 &amp;gt; 10.0]: exhaustion; the load should be lowered.</source>
        <translation>과도 [8.0 &amp;gt; 10.0]: 탈진 상태입니다. 부하를 줄여야 합니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Energy&lt;/b&gt; is the photon energy in an electromagnetic field and characterizes the overall energy of the body.</source>
        <translation>&lt;b&gt;에너지&lt;/b&gt;는 전자기장 내 광자 에너지이며 신체의 전반적인 에너지를 나타냅니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Low [0 - 20]</source>
        <translation>낮음 [0 - 20]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decreased [20 - 40]</source>
        <translation>저하 [20 - 40]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Optimal [40 - 60]</source>
        <translation>최적 [40 - 60]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heightened [60 - 80]</source>
        <translation>상승 [60 - 80]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High [80 - 100]</source>
        <translation>높음 [80 - 100]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The &lt;b&gt;balance&lt;/b&gt; of the sympathetic and parasympathetic systems, in ×10⁻² Joules:</source>
        <translation>교감 및 부교감 신경계의 &lt;b&gt;균형&lt;/b&gt; (×10⁻² 줄):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Optimal [0 - 1.5]</source>
        <translation>최적 [0 - 1.5]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Medium [1.5 - 2.3]</source>
        <translation>중간 [1.5 - 2.3]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>High [&amp;gt; 2.3]</source>
        <translation>높음 [&amp;gt; 2.3]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;Resilience&lt;/b&gt;:</source>
        <translation>&lt;b&gt;회복력&lt;/b&gt;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal [&amp;gt; 50%]</source>
        <translation>최적 [&amp;gt; 50%]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Low [&amp;lt; 50%]</source>
        <translation>낮음 [&amp;lt; 50%]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Energy Reserve&lt;/b&gt; compares the area diagram with the energy diagram:</source>
        <translation>&lt;b&gt;에너지 보유량&lt;/b&gt;은 면적 다이어그램과 에너지 다이어그램을 비교합니다:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[&amp;lt; 20%] low</source>
        <translation>[&amp;lt; 20%] 낮음</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>[20 - 40%] lowered</source>
        <translation>[20 - 40%] 저하</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>[41 - 60%] averaged</source>
        <translation>[41 - 60%] 평균</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[61 - 80%] normal</source>
        <translation>[61 - 80%] 정상</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>[&amp;gt; 80%] high</source>
        <translation>[&amp;gt; 80%] 높음</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Value for each organ and system is based on Area parameter of glow: ratio between the calibration cylinder and finger glow.</source>
        <translation>각 장기 및 시스템의 값은 발광의 면적 매개변수, 즉 보정 실린더와 손가락 발광의 비율에 기반합니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A difference between the left and right diagrams means:</source>
        <translation>좌우 다이어그램의 차이는 다음을 의미합니다:</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+32"/>
        <source>adaptation to stress;</source>
        <translation>스트레스에 대한 적응;</translation>
    </message>
    <message>
        <location line="-31"/>
        <location line="+32"/>
        <source>recovery, or the beginning of an illness;</source>
        <translation>회복 또는 질병의 시작;</translation>
    </message>
    <message>
        <location line="-31"/>
        <location line="+32"/>
        <source>problems on the conscious level, with more problem sectors on the right diagram;</source>
        <translation>의식 수준의 문제(우측 다이어그램에 문제 섹터가 더 많음);</translation>
    </message>
    <message>
        <location line="-29"/>
        <location line="+32"/>
        <source>problems on the subconscious level, with more problem sectors on the left diagram.</source>
        <translation>잠재의식 수준의 문제(좌측 다이어그램에 문제 섹터가 더 많음).</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>&lt;b&gt;HS&lt;/b&gt; (Integral Area) is the mean of the diagram and shows the body&apos;s level of adaptation:</source>
        <translation>&lt;b&gt;HS&lt;/b&gt;(통합 면적)는 다이어그램의 평균이며 신체의 적응 수준을 보여 줍니다:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Very Low [-2.0&amp;gt;-3.0]</source>
        <translation>매우 낮음 [-2.0&amp;gt;-3.0]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>exhaustion; the adaptation reserves are used up</source>
        <translation>탈진, 적응 예비력 소진</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low [-0.6&amp;gt;-2.0]</source>
        <translation>낮음 [-0.6&amp;gt;-2.0]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>lowered adaptation; fatigue</source>
        <translation>적응력 저하, 피로</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal [-0.6&amp;gt;1.0]</source>
        <translation>정상 [-0.6&amp;gt;1.0]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>a good level of adaptation</source>
        <translation>양호한 적응 수준</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High [1.0&amp;lt;2.0]</source>
        <translation>높음 [1.0&amp;lt;2.0]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>tension; the body works at a raised level</source>
        <translation>긴장, 몸이 높은 수준으로 작동</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very High [2.0&amp;lt;3.0]</source>
        <translation>매우 높음 [2.0&amp;lt;3.0]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>strong tension; an excited state</source>
        <translation>강한 긴장, 흥분 상태</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Value for each organ and system is based on Energy parameter (Area * Intensity * Correction coefficient).</source>
        <translation>각 장기 및 시스템의 값은 에너지 매개변수(면적 * 강도 * 보정 계수)에 기반합니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The values are the same as on the &quot;Balance&quot; and &quot;Organs energy&quot; tabs.</source>
        <translation>값은 ‘균형’ 및 ‘장기 에너지’ 탭과 같습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The left and right diagrams compare as on the &quot;Area diagram&quot; tab:</source>
        <translation>좌우 다이어그램은 ‘면적 다이어그램’ 탭과 같은 방식으로 비교합니다:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remember the highest and the lowest organs: they are worth a look on the other tabs.</source>
        <translation>가장 높은 장기와 가장 낮은 장기를 기억해 두세요. 다른 탭에서 살펴볼 가치가 있습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Comparing scans in the Compare mode shows the sectors that changed most.</source>
        <translation>비교 모드에서 스캔을 비교하면 가장 많이 변한 섹터가 표시됩니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The «Show Area diagram» button lays both diagrams over each other, so that the largest and the smallest or negative gaps stand out.</source>
        <translation>‘면적 다이어그램 표시’ 버튼은 두 다이어그램을 겹쳐 표시하여 가장 큰 차이와 가장 작거나 음수인 차이가 드러나게 합니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Energy Reserve in % is experimental and has no norms yet.</source>
        <translation>에너지 보유량(%)은 실험적인 값이며 아직 기준이 없습니다.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>List of organs and systems that have sectors on both hands.</source>
        <translation>양손에 섹터가 있는 장기 및 시스템 목록입니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dimmed columns mean an imbalance below 20% (normal); highlighted columns an imbalance of more than 20% between the hands.</source>
        <translation>흐린 막대는 20% 미만의 불균형(정상)을, 강조된 막대는 양손 간 20%를 초과하는 불균형을 의미합니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A temporary imbalance is a normal adaptation: only imbalances repeated over several scans matter, while more than 40% counts even once.</source>
        <translation>일시적인 불균형은 정상적인 적응입니다. 여러 번의 스캔에서 반복되는 불균형만 중요하며, 40%를 넘으면 한 번이라도 의미가 있습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The actual values are on the &quot;Organs energy&quot; tab.</source>
        <translation>실제 값은 ‘장기 에너지’ 탭에 있습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Concentrate on at most 3 of the most imbalanced organs.</source>
        <translation>가장 불균형한 장기 최대 3개에 집중하세요.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Full list of organs and systems and corresponding Energy and Balance levels.</source>
        <translation>전체 장기 및 시스템 목록과 해당 에너지 및 균형 수준입니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The values are the same as on the &quot;Balance&quot; tab and in the &quot;Energy reserve&quot; diagrams, with the averages per system.</source>
        <translation>값은 ‘균형’ 탭 및 ‘에너지 보유량’ 다이어그램과 같으며, 시스템별 평균이 함께 표시됩니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The page also allows a visual analysis of the glow sectors taken into account.</source>
        <translation>이 페이지에서는 반영된 발광 섹터를 시각적으로 분석할 수도 있습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The left square shows the Energy value and the right square the Balance value; the actual values follow the name in brackets in that order.</source>
        <translation>왼쪽 사각형은 에너지 값을, 오른쪽 사각형은 균형 값을 나타내며, 실제 값은 이름 뒤 괄호 안에 같은 순서로 표시됩니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Digestive organs with sectors on one hand only have no Balance.</source>
        <translation>한 손에만 섹터가 있는 소화 기관은 균형 값이 없습니다.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This graph is dependent on the date of birth as all 3 biorhythms – physical, emotional and intellectual, are calculated from this date.</source>
        <translation>이 그래프는 생년월일에 따라 달라집니다. 신체, 감정, 지성의 3가지 바이오리듬이 모두 이 날짜를 기준으로 계산되기 때문입니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Without a birthday on the card the Biorhythms tab is not shown.</source>
        <translation>카드에 생년월일이 없으면 바이오리듬 탭이 표시되지 않습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each cycle has its own length; choose the months of the forecast above the chart.</source>
        <translation>각 주기는 고유한 길이를 가집니다. 차트 위에서 예측할 개월 수를 선택하세요.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Days when all 3 cycles are at the bottom may be difficult: the person should be careful then.</source>
        <translation>3가지 주기가 모두 저점인 날은 힘들 수 있으므로 주의해야 합니다.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The connection between oral health and the rest of the body is often illustrated through a tooth-organ or meridian chart.</source>
        <translation>구강 건강과 신체 다른 부분의 연관성은 흔히 치아-장기 또는 경락 차트로 설명됩니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Each tooth is linked to organs through the meridians and the nervous system.</source>
        <translation>각 치아는 경락과 신경계를 통해 장기와 연결됩니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Such charts are no diagnostic tools, but an infection or imbalance of an organ may show in its tooth.</source>
        <translation>이러한 차트는 진단 도구가 아니지만, 장기의 감염이나 불균형이 해당 치아에 나타날 수 있습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every tooth is energetically connected to an organ or a system.</source>
        <translation>모든 치아는 에너지적으로 장기나 시스템과 연결되어 있습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Studying the chart helps to understand these relations.</source>
        <translation>차트를 살펴보면 이러한 관계를 이해하는 데 도움이 됩니다.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Vertebrae, nerves and acupuncture points/meridians are interconnected according to TCM and some modern integrative medicine disciplines.</source>
        <translation>TCM과 일부 현대 통합의학 분야에 따르면 척추, 신경, 경혈/경락은 서로 연결되어 있습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Acupuncture Points &amp; Vertebrae (Neurological &amp; Segmental Theory)</source>
        <translation>경혈과 척추 (신경학적 및 분절 이론)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each spinal segment supplies nerves to particular organs and tissues.</source>
        <translation>각 척추 분절은 특정 장기와 조직에 신경을 공급합니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Points along the spine reflect the state of the organs of their segment.</source>
        <translation>척추를 따라 있는 경혈은 해당 분절 장기의 상태를 반영합니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every vertebra connects to acupuncture points and organs. This tab links the organ energies measured by Velmora to the vertebrae.</source>
        <translation>모든 척추뼈는 경혈 및 장기와 연결됩니다. 이 탭은 Velmora로 측정한 장기 에너지를 척추와 연결합니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The energy norms are the same as on the other tabs.</source>
        <translation>에너지 기준은 다른 탭과 같습니다.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>More than 30 years of research and application of Lumex technology have shown that the vast majority of people show similar deviations in the energy state of organs and systems that are directly related to the lifestyle they have.</source>
        <translation>30년 넘게 이어진 Lumex 기술의 연구와 적용을 통해, 대다수의 사람들이 생활 습관과 직접 관련된 장기 및 시스템의 에너지 상태에서 비슷한 편차를 보인다는 것이 밝혀졌습니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Six key areas of life are analysed: diet, sleeping regime, hormonal (sexual) activity, environment, physical activity (dan tien state) and psychology/state of consciousness. Each is linked to organs, systems and integral parameters.</source>
        <translation>식생활, 수면 습관, 호르몬(성) 활동, 환경, 신체 활동(단전 상태), 심리/의식 상태의 6가지 핵심 생활 영역을 분석합니다. 각 영역은 장기, 시스템 및 통합 매개변수와 연결됩니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click on a sphere to see its description.</source>
        <translation>영역을 클릭하면 설명이 표시됩니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The table below shows the norms for each area of life:&lt;br&gt;</source>
        <translation>아래 표는 각 생활 영역의 기준을 보여 줍니다:&lt;br&gt;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Enneagram of Personality in Velmora</source>
        <translation>Velmora의 성격 에니어그램</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Enneagram is a system of personality typology that classifies human personality into nine distinct types, each with its own core motivations, fears, desires, and behavioral patterns.</source>
        <translation>에니어그램은 인간의 성격을 9가지 유형으로 분류하는 성격 유형론 체계이며, 각 유형은 고유한 핵심 동기, 두려움, 욕구, 행동 양식을 가집니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The word comes from the Greek &quot;ennea&quot; (nine) and &quot;gramma&quot; (a drawn figure).</source>
        <translation>이 단어는 그리스어 ‘ennea’(아홉)와 ‘gramma’(그려진 도형)에서 유래했습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The nine types form three centres of intelligence:</source>
        <translation>9가지 유형은 세 가지 지능 중심을 이룹니다:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>heart types: 2, 3, 4;</source>
        <translation>가슴 유형: 2, 3, 4;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>head types: 5, 6, 7;</source>
        <translation>머리 유형: 5, 6, 7;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>body types: 8, 9, 1.</source>
        <translation>장 유형: 8, 9, 1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The analysis focuses on the seven types 1 to 7.</source>
        <translation>분석은 1~7의 7가지 유형을 중심으로 합니다.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>PNG files (*.png)</source>
        <translation>PNG 파일 (*.png)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file %1 could not be written.</source>
        <translation>%1 파일을 쓸 수 없습니다.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Save energy field</source>
        <translation>에너지 필드 저장</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+138"/>
        <location line="+70"/>
        <source>(energy field)</source>
        <translation>(에너지 필드)</translation>
    </message>
    <message>
        <location line="-192"/>
        <location line="+136"/>
        <source>(area diagram)</source>
        <translation>(면적 다이어그램)</translation>
    </message>
    <message>
        <location line="-128"/>
        <location line="+131"/>
        <source>(energy diagram)</source>
        <translation>(에너지 다이어그램)</translation>
    </message>
    <message>
        <location line="-122"/>
        <source>(balance %1)</source>
        <translation>(%1 균형)</translation>
    </message>
    <message>
        <location line="+43"/>
        <location line="+69"/>
        <source>(biorhythms)</source>
        <translation>(바이오리듬)</translation>
    </message>
    <message>
        <location line="-62"/>
        <location line="+78"/>
        <source>(fingers)</source>
        <translation>(손가락)</translation>
    </message>
    <message>
        <location line="-72"/>
        <source>(organs energy)</source>
        <translation>(장기 에너지)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>(yin yang)</source>
        <translation>(음양)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Select a directory to save the pictures</source>
        <translation>이미지를 저장할 폴더를 선택하세요</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>(organs balance)</source>
        <translation>(장기 균형)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>These files could not be written:</source>
        <translation>다음 파일을 쓸 수 없습니다:</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+7"/>
        <source>(products)</source>
        <translation>(제품)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>(parameters)</source>
        <translation>(매개변수)</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Building the report...</source>
        <translation>보고서 작성 중...</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+162"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The music was saved to %1.</source>
        <translation>음악이 %1에 저장되었습니다.</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>(Conclusions)</source>
        <translation>(결론)</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+40"/>
        <location line="+22"/>
        <source>Save music</source>
        <translation>음악 저장</translation>
    </message>
    <message>
        <location line="-62"/>
        <source>(music)</source>
        <translation>(음악)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MP3 files (*.mp3)</source>
        <translation>MP3 파일 (*.mp3)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Creating music based on of this center alignment</source>
        <translation>이 중추의 정렬을 바탕으로 음악 생성</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Creating music based on of this chakra alignment</source>
        <translation>이 차크라의 정렬을 바탕으로 음악 생성</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The music cannot be created: the sound sample %1 is missing.</source>
        <translation>음악을 만들 수 없습니다. 사운드 샘플 %1이(가) 없습니다.</translation>
    </message>
    <message>
        <source>The pictures were saved in the folder %1.</source>
        <translation>이미지가 %1 폴더에 저장되었습니다.</translation>
    </message>
</context>
<context>
    <name>EnneagramParams</name>
    <message>
        <location filename="../../interpretation/enneagramparams.cpp" line="+12"/>
        <location line="+187"/>
        <source>Reformer</source>
        <translation>개혁가</translation>
    </message>
    <message>
        <location line="-186"/>
        <location line="+191"/>
        <source>Helper</source>
        <translation>조력가</translation>
    </message>
    <message>
        <location line="-190"/>
        <location line="+195"/>
        <source>Archiever</source>
        <translation>성취가</translation>
    </message>
    <message>
        <location line="-194"/>
        <location line="+199"/>
        <source>Individualist</source>
        <translation>개인주의자</translation>
    </message>
    <message>
        <location line="-198"/>
        <location line="+203"/>
        <source>Investigator</source>
        <translation>탐구가</translation>
    </message>
    <message>
        <location line="-202"/>
        <location line="+212"/>
        <source>Enthusiast</source>
        <translation>열정가</translation>
    </message>
    <message>
        <location line="-211"/>
        <location line="+206"/>
        <source>Peacemaker</source>
        <translation>평화주의자</translation>
    </message>
    <message>
        <location line="-198"/>
        <source>&lt;b&gt;Type 1. Reformer&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the energy of stability and groundedness: a firm footing gives the Reformer the calm from which to pursue order, fairness and improvement.</source>
        <translation>&lt;b&gt;유형 1. 개혁가&lt;/b&gt;&lt;br&gt;&lt;br&gt;이 유형은 안정감과 단단한 기반의 에너지와 관련됩니다. 확고한 기반은 개혁가가 질서, 공정함, 개선을 추구할 수 있는 평온함을 줍니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 2. Helper&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the heart centre: its energy feeds the warmth, care and generosity with which the Helper turns to other people.</source>
        <translation>&lt;b&gt;유형 2. 조력가&lt;/b&gt;&lt;br&gt;&lt;br&gt;이 유형은 가슴 센터와 관련됩니다. 그 에너지는 조력가가 다른 사람에게 향하는 따뜻함, 보살핌, 너그러움을 북돋웁니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 3. Archiever&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the centre of personal power: will, purpose and the drive to reach goals and to be recognised for them.</source>
        <translation>&lt;b&gt;유형 3. 성취가&lt;/b&gt;&lt;br&gt;&lt;br&gt;이 유형은 개인적 힘의 센터와 관련됩니다. 의지, 목적, 목표를 달성하고 인정받으려는 추진력입니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 4. Individualist&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the centre of self-expression: the need to find one&apos;s own voice and to show one&apos;s feelings and uniqueness.</source>
        <translation>&lt;b&gt;유형 4. 개인주의자&lt;/b&gt;&lt;br&gt;&lt;br&gt;이 유형은 자기표현의 센터와 관련됩니다. 자신만의 목소리를 찾고 감정과 개성을 드러내려는 욕구입니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 5. Investigator&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the centre of insight: observation, understanding and the search for knowledge that explains how the world works.</source>
        <translation>&lt;b&gt;유형 5. 탐구가&lt;/b&gt;&lt;br&gt;&lt;br&gt;이 유형은 통찰의 센터와 관련됩니다. 관찰, 이해, 그리고 세상이 어떻게 돌아가는지 설명하는 지식의 탐구입니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 6. Enthusiast&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the energy of pleasure and creativity: curiosity, joy of life and the wish to try new things and experiences.</source>
        <translation>&lt;b&gt;유형 6. 열정가&lt;/b&gt;&lt;br&gt;&lt;br&gt;이 유형은 즐거움과 창조성의 에너지와 관련됩니다. 호기심, 삶의 기쁨, 새로운 것과 경험을 시도하려는 바람입니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 7. Peacemaker&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the centre of unity and spiritual peace: acceptance, harmony and the wish to reconcile people and views.</source>
        <translation>&lt;b&gt;유형 7. 평화주의자&lt;/b&gt;&lt;br&gt;&lt;br&gt;이 유형은 합일과 영적 평화의 센터와 관련됩니다. 수용, 조화, 사람과 견해를 화해시키려는 바람입니다.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>In an imbalanced state the Reformer becomes rigid and critical of himself and others, suppresses anger, worries about mistakes and finds it hard to relax.</source>
        <translation>불균형 상태에서 개혁가는 경직되어 자신과 타인에게 비판적이 되고, 분노를 억누르며, 실수를 걱정하고 긴장을 풀기 어려워합니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Helper gives in order to be needed, neglects his own needs, feels unappreciated and may become possessive or intrusive.</source>
        <translation>불균형 상태에서 조력가는 필요한 존재가 되기 위해 베풀고, 자신의 욕구를 소홀히 하며, 인정받지 못한다고 느끼고 소유욕이 강하거나 간섭적이 될 수 있습니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Archiever lives for success and the image he shows to others, overworks, loses touch with his feelings and fears failure.</source>
        <translation>불균형 상태에서 성취가는 성공과 남에게 보이는 이미지를 위해 살며, 과로하고, 자신의 감정과 멀어지며 실패를 두려워합니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Individualist withdraws into moods and melancholy, feels misunderstood, envies others and dwells on what is missing.</source>
        <translation>불균형 상태에서 개인주의자는 기분과 우울 속으로 움츠러들고, 오해받는다고 느끼며, 타인을 부러워하고 부족한 것에 집착합니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Investigator isolates himself, retreats into his thoughts, holds back time, energy and feelings and avoids acting.</source>
        <translation>불균형 상태에서 탐구가는 스스로를 고립시키고, 생각 속으로 물러나며, 시간과 에너지와 감정을 아끼고 행동을 피합니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Enthusiast scatters his energy, runs from one pleasure to the next, avoids pain and commitment and leaves things unfinished.</source>
        <translation>불균형 상태에서 열정가는 에너지를 분산시키고, 한 즐거움에서 다른 즐거움으로 옮겨 다니며, 고통과 책임을 피하고 일을 끝맺지 못합니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Peacemaker avoids every conflict, gives up his own wishes, becomes passive and stubborn and puts off what matters.</source>
        <translation>불균형 상태에서 평화주의자는 모든 갈등을 피하고, 자신의 바람을 포기하며, 수동적이고 고집스러워지고 중요한 일을 미룹니다.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>In a balanced state the Reformer is principled yet tolerant, wise and patient, and improves the world with calm conviction.</source>
        <translation>균형 상태에서 개혁가는 원칙을 지키면서도 관대하고, 지혜롭고 인내심이 있으며, 차분한 신념으로 세상을 개선합니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Helper loves unselfishly, cares for himself as well as for others and helps without expecting anything back.</source>
        <translation>균형 상태에서 조력가는 이타적으로 사랑하고, 타인뿐 아니라 자신도 돌보며, 대가를 바라지 않고 돕습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Archiever is authentic and effective, sets worthy goals and inspires others by his example.</source>
        <translation>균형 상태에서 성취가는 진정성 있고 유능하며, 가치 있는 목표를 세우고 모범으로 타인에게 영감을 줍니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Individualist is creative and sincere, accepts himself and turns his feelings into something of value.</source>
        <translation>균형 상태에서 개인주의자는 창의적이고 진실하며, 자신을 받아들이고 감정을 가치 있는 것으로 바꿉니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Investigator is perceptive and clear, shares his knowledge and takes part in life with confidence.</source>
        <translation>균형 상태에서 탐구가는 통찰력 있고 명료하며, 지식을 나누고 자신 있게 삶에 참여합니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Enthusiast is joyful and grateful, focused and able to find deep satisfaction in what he does.</source>
        <translation>균형 상태에서 열정가는 즐겁고 감사하며, 집중력이 있고 하는 일에서 깊은 만족을 찾을 수 있습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Peacemaker is calm and present, stands up for himself and brings people together with ease.</source>
        <translation>균형 상태에서 평화주의자는 차분하고 현재에 충실하며, 자신을 주장하고 사람들을 쉽게 화합시킵니다.</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <location filename="../../plot/environmentcloudwidget.cpp" line="+109"/>
        <source>Deviation</source>
        <translation>편차</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>r.u.</source>
        <translation>r.u.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>10E-2 J</source>
        <translation>10E-2 J</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area</source>
        <translation>면적</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Intensity</source>
        <translation>강도</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
</context>
<context>
    <name>ExpLastModel</name>
    <message>
        <location filename="../../cloud/items/explastmodel.cpp" line="+10"/>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created (length)</source>
        <translation>생성일 (소요 시간)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created</source>
        <translation>생성</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <location filename="../../cards/explastwidget.cpp" line="+16"/>
        <source>Last scans</source>
        <translation>최근 스캔</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <location filename="../../cards/explistcontainer.ui" line="+9"/>
        <source>Experiments</source>
        <translation>스캔</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+1"/>
        <source>Compare</source>
        <translation>비교</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Send...</source>
        <translation>보내기...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send to user</source>
        <translation>사용자에게 보내기</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+6"/>
        <source>Filter</source>
        <translation>필터</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Filter by date</source>
        <translation>날짜로 필터</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Filter by type</source>
        <translation>유형으로 필터</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut to paste in other card</source>
        <translation>다른 카드에 붙여넣기 위해 잘라내기</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste experiment</source>
        <translation>스캔 붙여넣기</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <location filename="../../cards/explistcontainer.cpp" line="+203"/>
        <source>Label</source>
        <translation>레이블</translation>
    </message>
    <message>
        <location filename="../../cards/explistcontainer.cpp" line="-102"/>
        <source>Type to search...</source>
        <translation>검색어를 입력하세요...</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Add a note</source>
        <translation>메모 추가</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save changes</source>
        <translation>변경 사항 저장</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Type to enter text...</source>
        <translation>텍스트를 입력하세요...</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+1"/>
        <location line="+235"/>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Question</source>
        <translation>질문</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete experiment?</source>
        <translation>스캔을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>No label</source>
        <translation>레이블 없음</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Empty label</source>
        <translation>빈 레이블</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit labels...</source>
        <translation>레이블 편집...</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>스캔을 보낼 %1 사용자의 로그인 ID를 입력하세요.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Error sending experiment.</source>
        <translation>스캔 전송 중 오류가 발생했습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Invalid login.</source>
        <translation> 잘못된 로그인 ID입니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Experiment already sent.</source>
        <translation> 이미 전송된 스캔입니다.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Experiment has been sent.</source>
        <translation>스캔을 보냈습니다.</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <location filename="../../cloud/items/explistmodel.cpp" line="+10"/>
        <source>Created (length)</source>
        <translation>생성일 (소요 시간)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created</source>
        <translation>생성</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <location filename="../../cards/explistview.cpp" line="+135"/>
        <location line="+71"/>
        <source>Download failed: %1</source>
        <translation>다운로드 실패: %1</translation>
    </message>
    <message>
        <location line="-71"/>
        <source>no valid experiment file</source>
        <translation>유효한 스캔 파일이 아닙니다</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Error loading experiment file.</source>
        <translation>스캔 파일을 불러오는 중 오류가 발생했습니다.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Loading...</source>
        <translation>로드 중...</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <location filename="../../cards/explistwidget.cpp" line="+19"/>
        <source>Energy scans</source>
        <translation>에너지 스캔</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <location filename="../../cloud/items/exprecvmodel.cpp" line="+10"/>
        <source>From user</source>
        <translation>보낸 사용자</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created (length)</source>
        <translation>생성일 (소요 시간)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created</source>
        <translation>생성</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <location filename="../../cards/exprecvwidget.cpp" line="+16"/>
        <source>Received scans</source>
        <translation>받은 스캔</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <location filename="../../cloud/items/exptypesmodel.cpp" line="+23"/>
        <source>Full Scan</source>
        <translation>전체 스캔</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stress Scan</source>
        <translation>스트레스 스캔</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One Finger Scan</source>
        <translation>한 손가락 스캔</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Environment</source>
        <translation>환경</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Before-After</source>
        <translation>전후 비교</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Meditation Scan</source>
        <translation>명상 스캔</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <location filename="../../cloud/experimentpropertymodel.cpp" line="+362"/>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>서버 연결 오류입니다. 인터넷 연결을 확인하세요.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Invalid return value.</source>
        <translation>잘못된 반환 값입니다.</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <location filename="../../reports/exportfingerparamsdialog.ui" line="+6"/>
        <source>Export options</source>
        <translation>내보내기 옵션</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Sectors</source>
        <translation>섹터</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+49"/>
        <source>Select all</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <location line="-37"/>
        <location line="+49"/>
        <source>Unselect all</source>
        <translation>모두 선택 해제</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Parameters</source>
        <translation>매개변수</translation>
    </message>
    <message>
        <location filename="../../reports/exportfingerparamsdialog.cpp" line="+50"/>
        <source>Whole image</source>
        <translation>전체 이미지</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Please select at least one parameter and sector</source>
        <translation>매개변수와 섹터를 하나 이상 선택하세요</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <location filename="../../widgets/exttextbrowser.cpp" line="+29"/>
        <source>Loading images...</source>
        <translation>이미지 로드 중...</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <location filename="../../widgets/exttextedit.cpp" line="+69"/>
        <source>Resize image...</source>
        <translation>이미지 크기 조정...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy image to clipboard</source>
        <translation>이미지를 클립보드에 복사</translation>
    </message>
    <message>
        <location line="+629"/>
        <source>Select an image</source>
        <translation>이미지 선택</translation>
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
        <translation>뉴스</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Read all</source>
        <translation>모두 읽음</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <location filename="../../glow/glowsectortables.cpp" line="+24"/>
        <source>Right eye</source>
        <translation>오른쪽 눈</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>오른쪽 귀, 코, 상악동</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jaw, Teeth right side</source>
        <translation>턱, 오른쪽 치아</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>갑상선, 인후, 후두, 기관</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Jaw, Teeth left side</source>
        <translation>턱, 왼쪽 치아</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>왼쪽 귀, 코, 상악동</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left eye</source>
        <translation>왼쪽 눈</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cerebral zone (cortex)</source>
        <translation>대뇌 영역 (피질)</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+56"/>
        <source>Spine - cervical zone</source>
        <translation>척추 - 경추부</translation>
    </message>
    <message>
        <location line="-55"/>
        <location line="+54"/>
        <source>Spine - thorax zone</source>
        <translation>척추 - 흉추부</translation>
    </message>
    <message>
        <location line="-53"/>
        <location line="+52"/>
        <source>Spine - lumbar zone</source>
        <translation>척추 - 요추부</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+49"/>
        <source>Sacrum, Prostate</source>
        <translation>천골, 전립선</translation>
    </message>
    <message>
        <location line="-48"/>
        <location line="+49"/>
        <source>Sacrum</source>
        <translation>천골</translation>
    </message>
    <message>
        <location line="-48"/>
        <location line="+45"/>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>미골, 소골반 영역, 전립선</translation>
    </message>
    <message>
        <location line="-44"/>
        <location line="+45"/>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>미골, 소골반 영역</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>Blind gut</source>
        <translation>맹장</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appendix</source>
        <translation>충수</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ascending colon</source>
        <translation>상행결장</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+47"/>
        <source>Transverse colon</source>
        <translation>횡행결장</translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+52"/>
        <source>Thorax zone, Respiratory system</source>
        <translation>흉부 영역, 호흡계</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+50"/>
        <source>Immune system</source>
        <translation>면역계</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>Gallbladder</source>
        <translation>담낭</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+46"/>
        <source>Liver</source>
        <translation>간</translation>
    </message>
    <message>
        <location line="-45"/>
        <location line="+22"/>
        <source>Right kidney</source>
        <translation>오른쪽 신장</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+42"/>
        <source>Cardiovascular system</source>
        <translation>심혈관계</translation>
    </message>
    <message>
        <location line="-41"/>
        <location line="+47"/>
        <source>Cerebral zone (vessels)</source>
        <translation>대뇌 영역 (혈관)</translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+54"/>
        <source>Pituitary gland</source>
        <translation>뇌하수체</translation>
    </message>
    <message>
        <location line="-53"/>
        <location line="+52"/>
        <source>Thyroid gland</source>
        <translation>갑상선</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+50"/>
        <source>Pancreas</source>
        <translation>췌장</translation>
    </message>
    <message>
        <location line="-49"/>
        <location line="+48"/>
        <source>Adrenal</source>
        <translation>부신</translation>
    </message>
    <message>
        <location line="-47"/>
        <location line="+46"/>
        <source>Urogenital system</source>
        <translation>비뇨생식계</translation>
    </message>
    <message>
        <location line="-45"/>
        <location line="+44"/>
        <source>Spleen</source>
        <translation>비장</translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+42"/>
        <source>Nervous system</source>
        <translation>신경계</translation>
    </message>
    <message>
        <location line="-41"/>
        <location line="+40"/>
        <source>Hypothalamus</source>
        <translation>시상하부</translation>
    </message>
    <message>
        <location line="-39"/>
        <location line="+47"/>
        <source>Epiphysis</source>
        <translation>송과선</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Duodenum</source>
        <translation>십이지장</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ileum</source>
        <translation>회장</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+47"/>
        <source>Respiratory system</source>
        <translation>호흡계</translation>
    </message>
    <message>
        <location line="-46"/>
        <location line="+47"/>
        <source>Mammary glands, Respiratory system</source>
        <translation>유선, 호흡계</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Heart</source>
        <translation>심장</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+47"/>
        <source>Coronary vessels</source>
        <translation>관상동맥</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Descending colon</source>
        <translation>하행결장</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sigmoid colon</source>
        <translation>S상결장</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rectum, Prostate</source>
        <translation>직장, 전립선</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rectum</source>
        <translation>직장</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+22"/>
        <source>Left kidney</source>
        <translation>왼쪽 신장</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Abdominal zone</source>
        <translation>복부 영역</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Left part of heart</source>
        <translation>심장 좌측</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Jejunum</source>
        <translation>공장</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right part of heart</source>
        <translation>심장 우측</translation>
    </message>
    <message>
        <location filename="../../document/datafiletables.cpp" line="-141"/>
        <source>Whole image</source>
        <translation>전체 이미지</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <location filename="../../display/fingerpanel.cpp" line="+96"/>
        <source>Edit image</source>
        <translation>이미지 편집</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove finger image</source>
        <translation>손가락 이미지 제거</translation>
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
        <translation>섹터</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Finger</source>
        <translation>손가락</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area</source>
        <translation>면적</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area (C)</source>
        <translation>면적 (C)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner area</source>
        <translation>내부 면적</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner noise</source>
        <translation>내부 노이즈</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner noise (%)</source>
        <translation>내부 노이즈 (%)</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+5"/>
        <source>Intensity</source>
        <translation>강도</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Norm area</source>
        <translation>정규 면적</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Inner contour length</source>
        <translation>내부 윤곽선 길이</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour length</source>
        <translation>외부 윤곽선 길이</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour area</source>
        <translation>외부 윤곽선 면적</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner contour radius</source>
        <translation>내부 윤곽선 반지름</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour radius</source>
        <translation>외부 윤곽선 반지름</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+10"/>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Energy (C)</source>
        <translation>에너지 (C)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Noise level</source>
        <translation>노이즈 레벨</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <location filename="../../document/fingersector.cpp" line="+105"/>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Start angle</source>
        <translation>시작 각도</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>End angle</source>
        <translation>끝 각도</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area</source>
        <translation>면적</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area (C)</source>
        <translation>면적 (C)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner area</source>
        <translation>내부 면적</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner noise</source>
        <translation>내부 노이즈</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner noise (%)</source>
        <translation>내부 노이즈 (%)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Intensity</source>
        <translation>강도</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Norm area</source>
        <translation>정규 면적</translation>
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
        <translation>내부 윤곽선 길이</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour length</source>
        <translation>외부 윤곽선 길이</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour area</source>
        <translation>외부 윤곽선 면적</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner contour radius</source>
        <translation>내부 윤곽선 반지름</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour radius</source>
        <translation>외부 윤곽선 반지름</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+10"/>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Energy (C)</source>
        <translation>에너지 (C)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Start contour index</source>
        <translation>윤곽선 시작 인덱스</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>End contour index</source>
        <translation>윤곽선 끝 인덱스</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <location filename="../../scan/fingertype.cpp" line="+8"/>
        <source>Right thumb</source>
        <translation>오른손 엄지</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right fore</source>
        <translation>오른손 검지</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right middle</source>
        <translation>오른손 중지</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right ring</source>
        <translation>오른손 약지</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right little</source>
        <translation>오른손 새끼손가락</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left thumb</source>
        <translation>왼손 엄지</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left fore</source>
        <translation>왼손 검지</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left middle</source>
        <translation>왼손 중지</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left ring</source>
        <translation>왼손 약지</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left little</source>
        <translation>왼손 새끼손가락</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Right thumb</source>
        <comment>inside a sentence</comment>
        <translation>오른손 엄지</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right fore</source>
        <comment>inside a sentence</comment>
        <translation>오른손 검지</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right middle</source>
        <comment>inside a sentence</comment>
        <translation>오른손 중지</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right ring</source>
        <comment>inside a sentence</comment>
        <translation>오른손 약지</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right little</source>
        <comment>inside a sentence</comment>
        <translation>오른손 새끼손가락</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left thumb</source>
        <comment>inside a sentence</comment>
        <translation>왼손 엄지</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left fore</source>
        <comment>inside a sentence</comment>
        <translation>왼손 검지</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left middle</source>
        <comment>inside a sentence</comment>
        <translation>왼손 중지</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left ring</source>
        <comment>inside a sentence</comment>
        <translation>왼손 약지</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left little</source>
        <comment>inside a sentence</comment>
        <translation>왼손 새끼손가락</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Right thumb finger</source>
        <translation>오른손 엄지손가락</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right fore finger</source>
        <translation>오른손 검지</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right middle finger</source>
        <translation>오른손 중지</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right ring finger</source>
        <translation>오른손 약지</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right little finger</source>
        <translation>오른손 새끼손가락</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left thumb finger</source>
        <translation>왼손 엄지손가락</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left fore finger</source>
        <translation>왼손 검지</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left middle finger</source>
        <translation>왼손 중지</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left ring finger</source>
        <translation>왼손 약지</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left little finger</source>
        <translation>왼손 새끼손가락</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Right thumb finger</source>
        <comment>inside a sentence</comment>
        <translation>오른손 엄지손가락</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right fore finger</source>
        <comment>inside a sentence</comment>
        <translation>오른손 검지</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right middle finger</source>
        <comment>inside a sentence</comment>
        <translation>오른손 중지</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right ring finger</source>
        <comment>inside a sentence</comment>
        <translation>오른손 약지</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right little finger</source>
        <comment>inside a sentence</comment>
        <translation>오른손 새끼손가락</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left thumb finger</source>
        <comment>inside a sentence</comment>
        <translation>왼손 엄지손가락</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left fore finger</source>
        <comment>inside a sentence</comment>
        <translation>왼손 검지</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left middle finger</source>
        <comment>inside a sentence</comment>
        <translation>왼손 중지</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left ring finger</source>
        <comment>inside a sentence</comment>
        <translation>왼손 약지</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left little finger</source>
        <comment>inside a sentence</comment>
        <translation>왼손 새끼손가락</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <location filename="../../display/fingersgridwidget.cpp" line="+305"/>
        <source>No image</source>
        <translation>이미지 없음</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <location filename="../../reports/energycomparereport.cpp" line="-141"/>
        <location filename="../../reports/energyfullreport.cpp" line="-287"/>
        <source>Nervous centers</source>
        <translation>신경 중추</translation>
    </message>
    <message>
        <location line="-26"/>
        <location filename="../../reports/energyfullreport.cpp" line="+3"/>
        <source>About Velmora</source>
        <translation>Velmora 정보</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../reports/energyfullreport.cpp" line="+4"/>
        <source>Lifestyle</source>
        <translation>생활 습관</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../reports/energyfullreport.cpp" line="+4"/>
        <source>Energy Field</source>
        <translation>에너지 필드</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../reports/energyfullreport.cpp" line="+7"/>
        <source>Area diagram</source>
        <translation>면적 다이어그램</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../reports/energyfullreport.cpp" line="+3"/>
        <source>Energy diagram</source>
        <translation>에너지 다이어그램</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../reports/energyfullreport.cpp" line="+5"/>
        <source>Energy balance</source>
        <translation>에너지 균형</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../reports/energyfullreport.cpp" line="+5"/>
        <location line="+5"/>
        <source>Chakras</source>
        <translation>차크라</translation>
    </message>
    <message>
        <location filename="../../reports/energyfullreport.cpp" line="+2"/>
        <source>description</source>
        <translation>설명</translation>
    </message>
    <message>
        <location filename="../../reports/energycomparereport.cpp" line="+3"/>
        <location filename="../../reports/energyfullreport.cpp" line="+5"/>
        <source>Doshas</source>
        <translation>도샤</translation>
    </message>
    <message>
        <location filename="../../reports/energyfullreport.cpp" line="+6"/>
        <source>Teeth</source>
        <translation>치아</translation>
    </message>
    <message>
        <location filename="../../reports/energycomparereport.cpp" line="+3"/>
        <location filename="../../reports/energyfullreport.cpp" line="+4"/>
        <source>Enneagram</source>
        <translation>에니어그램</translation>
    </message>
    <message>
        <location filename="../../reports/energyfullreport.cpp" line="+4"/>
        <source>Biorhythms</source>
        <translation>바이오리듬</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Yin - Yang meridians</source>
        <translation>음양 경락</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Functional condition of organs and systems</source>
        <translation>장기 및 시스템의 기능 상태</translation>
    </message>
    <message>
        <location filename="../../reports/fullreportoptionsdialog.cpp" line="+75"/>
        <source>Report options</source>
        <translation>보고서 옵션</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <location filename="../../scan/grabimagepreviewwidget.cpp" line="+16"/>
        <source>Image preview</source>
        <translation>이미지 미리 보기</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>No image</source>
        <translation>이미지 없음</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <location filename="../../scan/graphsform.cpp" line="+22"/>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <location filename="../../plot/imagehistogramwidget_p.cpp" line="+117"/>
        <source>Pixel count</source>
        <translation>픽셀 수</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Intensity</source>
        <translation>강도</translation>
    </message>
</context>
<context>
    <name>IsolinePlot</name>
    <message>
        <location filename="../../plot/isolineplot.cpp" line="+40"/>
        <source>Angle (degree)</source>
        <translation>각도 (도)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Distance</source>
        <translation>거리</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Inner contour</source>
        <translation>내부 윤곽선</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outer contour</source>
        <translation>외부 윤곽선</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Glow width</source>
        <translation>발광 폭</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <location filename="../../cloud/items/jsonmodel.cpp" line="+252"/>
        <source>Invalid return value</source>
        <translation>잘못된 반환 값</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>서버 연결 오류입니다. 인터넷 연결을 확인하세요.</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <location filename="../../cards/jsontableview.cpp" line="+142"/>
        <source>Please wait...</source>
        <translation>잠시 기다려 주세요...</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <location filename="../../cards/jsontablewidget.cpp" line="+40"/>
        <location line="+1"/>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+1"/>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <source>Refresh</source>
        <translation>새로 고침</translation>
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
        <translation>색</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>이름</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <location filename="../../windows/viewer/labelsdialog.ui" line="+6"/>
        <source>Labels [*]</source>
        <translation>레이블 [*]</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add labels</source>
        <translation>간격으로 레이블 추가</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add label</source>
        <translation>레이블 추가</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Go to</source>
        <translation>이동</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/labelsdialog.cpp" line="+93"/>
        <source>Question</source>
        <translation>질문</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete label ?</source>
        <translation>레이블을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Label</source>
        <translation>레이블</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter label</source>
        <translation>레이블을 입력하세요</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <location filename="../../windows/comparison/labelsintervaldialog.ui" line="+14"/>
        <source>Labels interval</source>
        <translation>레이블 간격</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Interval</source>
        <translation>간격</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> minutes</source>
        <translation> 분</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Suffix</source>
        <translation>접미사</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Label</source>
        <translation>레이블</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <location filename="../../app/appengine.cpp" line="-304"/>
        <location line="+167"/>
        <source>Langname</source>
        <translation>한국어</translation>
    </message>
</context>
<context>
    <name>LegendWidget</name>
    <message>
        <location filename="../../display/legendwidget.cpp" line="+100"/>
        <source>Legend</source>
        <translation>범례</translation>
    </message>
</context>
<context>
    <name>LifestyleParams</name>
    <message>
        <location filename="../../interpretation/lifestyleparams.cpp" line="+15"/>
        <location line="+261"/>
        <location filename="../../reports/energycomparereport.cpp" line="-68"/>
        <source>Physical activity</source>
        <translation>신체 활동</translation>
    </message>
    <message>
        <location line="-260"/>
        <location line="+9"/>
        <location line="+256"/>
        <location filename="../../reports/energycomparereport.cpp" line="+1"/>
        <source>Nutrition</source>
        <translation>영양</translation>
    </message>
    <message>
        <location line="-264"/>
        <location line="+9"/>
        <location line="+260"/>
        <location filename="../../reports/energycomparereport.cpp" line="+1"/>
        <source>Environment</source>
        <translation>환경</translation>
    </message>
    <message>
        <location line="-268"/>
        <location line="+9"/>
        <location line="+264"/>
        <location filename="../../reports/energycomparereport.cpp" line="+1"/>
        <source>Psychology</source>
        <translation>심리</translation>
    </message>
    <message>
        <location line="-272"/>
        <location line="+277"/>
        <location filename="../../reports/energycomparereport.cpp" line="+1"/>
        <source>Regime of the day</source>
        <translation>하루 일과</translation>
    </message>
    <message>
        <location line="-276"/>
        <location line="+281"/>
        <location filename="../../reports/energycomparereport.cpp" line="+1"/>
        <source>Hormonal activity</source>
        <translation>호르몬 활동</translation>
    </message>
    <message>
        <location line="-277"/>
        <source>Physical (Dan tien)</source>
        <translation>신체 (단전)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sleeping regime</source>
        <translation>수면 습관</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hormones</source>
        <translation>호르몬</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The sphere of physical activity reflects the state of the lower back, the pelvis zone and the lower dan tien, the centre from which the body draws its strength and stamina. Long hours of sitting, little walking and the lack of regular exercise weaken this zone and the circulation of energy through it.</source>
        <translation>신체 활동 영역은 허리, 골반 부위, 그리고 몸이 힘과 지구력을 얻는 중심인 하단전의 상태를 반영합니다. 오랜 시간 앉아 있기, 적은 보행, 규칙적인 운동 부족은 이 부위와 그곳을 통한 에너지 순환을 약화시킵니다.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The sphere of nutrition reflects the quality, the amount and the timing of meals. Processed food, eating in haste or late in the evening, irregular meals and overeating burden the digestive organs and take away the energy that food should give.</source>
        <translation>영양 영역은 식사의 질, 양, 시간을 반영합니다. 가공식품, 급하게 먹거나 늦은 저녁 식사, 불규칙한 식사, 과식은 소화 기관에 부담을 주고 음식이 주어야 할 에너지를 빼앗습니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The sphere of environment reflects the influence of the surroundings on the body. Stale indoor air, dust, little daylight and the constant exposure to the electromagnetic fields of devices and networks are the usual disturbances of modern life.</source>
        <translation>환경 영역은 주변 환경이 신체에 미치는 영향을 반영합니다. 탁한 실내 공기, 먼지, 부족한 햇빛, 기기와 네트워크의 전자기장에 대한 지속적인 노출은 현대 생활의 흔한 방해 요인입니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The sphere of psychology reflects the emotional load. Stress at work and at home, the speed of modern life and the flood of information keep the nervous system in tension and leave little room for rest and recovery.</source>
        <translation>심리 영역은 정서적 부담을 반영합니다. 직장과 가정의 스트레스, 현대 생활의 속도, 정보의 홍수는 신경계를 긴장 상태로 유지시키고 휴식과 회복의 여지를 거의 남기지 않습니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The sphere of the regime of the day reflects the quality of sleep and rest. Artificial light in the evening, screens of phones and computers before bedtime and an irregular daily rhythm disturb falling asleep and the depth of sleep.</source>
        <translation>하루 일과 영역은 수면과 휴식의 질을 반영합니다. 저녁의 인공조명, 잠들기 전 휴대폰과 컴퓨터 화면, 불규칙한 일상 리듬은 잠드는 것과 수면의 깊이를 방해합니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The sphere of hormonal activity reflects the work of the hormones that regulate growth, metabolism, mood and reproduction. Stress, an unbalanced diet, lack of sleep and age-related changes are frequent causes of their disturbances.</source>
        <translation>호르몬 활동 영역은 성장, 신진대사, 기분, 생식을 조절하는 호르몬의 작용을 반영합니다. 스트레스, 불균형한 식사, 수면 부족, 노화에 따른 변화가 흔한 장애 원인입니다.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Physical activity&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Movement is the source of strength.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Daily movement&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Walk:&lt;/b&gt; at least 30 minutes a day at a brisk pace.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Breaks:&lt;/b&gt; stand up and move for a few minutes every hour of sitting.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Exercise&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Core and pelvis:&lt;/b&gt; exercises for the lower back, the abdomen and the hips two or three times a week.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Breathing:&lt;/b&gt; slow abdominal breathing that directs attention to the lower dan tien.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;신체 활동&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;움직임은 힘의 원천입니다.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;매일의 움직임&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;걷기:&lt;/b&gt; 하루 30분 이상 빠른 걸음으로 걸으세요.&lt;/li&gt;&lt;li&gt;&lt;b&gt;휴식:&lt;/b&gt; 앉아 있는 매시간마다 일어나 몇 분간 움직이세요.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;운동&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;코어와 골반:&lt;/b&gt; 허리, 복부, 엉덩이 운동을 주 2~3회 하세요.&lt;/li&gt;&lt;li&gt;&lt;b&gt;호흡:&lt;/b&gt; 하단전에 주의를 두는 느린 복식 호흡을 하세요.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Nutrition&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;We are what we eat, and when we eat it.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Quality of food&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fresh food:&lt;/b&gt; prefer vegetables, fruit, whole grains and little processed food.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Water:&lt;/b&gt; drink enough clean water during the day.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Rhythm of meals&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Regularity:&lt;/b&gt; eat at the same times of the day.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Evening:&lt;/b&gt; have the last meal two or three hours before sleep.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Calm:&lt;/b&gt; eat slowly and without screens.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;영양&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;우리는 무엇을, 언제 먹느냐에 따라 만들어집니다.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;음식의 질&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;신선한 음식:&lt;/b&gt; 채소, 과일, 통곡물을 선택하고 가공식품은 줄이세요.&lt;/li&gt;&lt;li&gt;&lt;b&gt;물:&lt;/b&gt; 낮 동안 깨끗한 물을 충분히 마시세요.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;식사 리듬&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;규칙성:&lt;/b&gt; 매일 같은 시간에 식사하세요.&lt;/li&gt;&lt;li&gt;&lt;b&gt;저녁:&lt;/b&gt; 마지막 식사는 잠자기 2~3시간 전에 하세요.&lt;/li&gt;&lt;li&gt;&lt;b&gt;차분함:&lt;/b&gt; 화면 없이 천천히 드세요.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Environment&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;The space around us shapes the energy within us.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Air and light&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Airing:&lt;/b&gt; air the rooms several times a day.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Daylight:&lt;/b&gt; spend time outdoors every day, in nature when you can.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Devices&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Distance:&lt;/b&gt; keep phones and routers away from the bed.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pauses:&lt;/b&gt; switch devices off when they are not needed.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;환경&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;우리를 둘러싼 공간이 우리 안의 에너지를 만듭니다.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;공기와 빛&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;환기:&lt;/b&gt; 하루에 여러 번 방을 환기하세요.&lt;/li&gt;&lt;li&gt;&lt;b&gt;햇빛:&lt;/b&gt; 매일 야외에서, 가능하면 자연 속에서 시간을 보내세요.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;기기&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;거리:&lt;/b&gt; 휴대폰과 공유기를 침대에서 멀리 두세요.&lt;/li&gt;&lt;li&gt;&lt;b&gt;휴식:&lt;/b&gt; 필요하지 않을 때는 기기를 끄세요.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Psychology&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Calm is a skill that can be learned.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Stress&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Relaxation:&lt;/b&gt; practise meditation or breathing exercises every day.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Priorities:&lt;/b&gt; plan the day and leave room for rest.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Information&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Limits:&lt;/b&gt; set times for news and social networks.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Contact:&lt;/b&gt; spend time with people who give you support.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;심리&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;평온은 배울 수 있는 기술입니다.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;스트레스&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;이완:&lt;/b&gt; 매일 명상이나 호흡 운동을 하세요.&lt;/li&gt;&lt;li&gt;&lt;b&gt;우선순위:&lt;/b&gt; 하루를 계획하고 휴식할 여유를 남기세요.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;정보&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;제한:&lt;/b&gt; 뉴스와 소셜 네트워크를 볼 시간을 정하세요.&lt;/li&gt;&lt;li&gt;&lt;b&gt;교류:&lt;/b&gt; 힘이 되어 주는 사람들과 시간을 보내세요.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Regime of the day&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Good sleep is the foundation of a good day.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Evening&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Screens:&lt;/b&gt; put screens away an hour before bedtime.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Light:&lt;/b&gt; dim the lights in the evening and sleep in darkness.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Rhythm&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Regular hours:&lt;/b&gt; go to bed and get up at the same time, also at weekends.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Morning:&lt;/b&gt; get daylight soon after waking up.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;하루 일과&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;좋은 잠은 좋은 하루의 기초입니다.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;저녁&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;화면:&lt;/b&gt; 잠자기 한 시간 전에 화면을 멀리하세요.&lt;/li&gt;&lt;li&gt;&lt;b&gt;조명:&lt;/b&gt; 저녁에는 조명을 어둡게 하고 어두운 곳에서 주무세요.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;리듬&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;규칙적인 시간:&lt;/b&gt; 주말에도 같은 시간에 자고 일어나세요.&lt;/li&gt;&lt;li&gt;&lt;b&gt;아침:&lt;/b&gt; 잠에서 깬 후 곧 햇빛을 쬐세요.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Hormonal activity&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Balance of the hormones is balance of life.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Support&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Sleep:&lt;/b&gt; sleep enough, as most hormones follow the daily rhythm.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Diet:&lt;/b&gt; avoid excess sugar and eat enough healthy fats and protein.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Care&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Stress:&lt;/b&gt; reduce chronic stress, which disturbs the whole hormonal system.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Check-ups:&lt;/b&gt; have your hormone levels checked by a doctor when complaints persist.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;호르몬 활동&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;호르몬의 균형은 삶의 균형입니다.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;지원&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;수면:&lt;/b&gt; 대부분의 호르몬은 하루 리듬을 따르므로 충분히 주무세요.&lt;/li&gt;&lt;li&gt;&lt;b&gt;식사:&lt;/b&gt; 과도한 당분을 피하고 건강한 지방과 단백질을 충분히 섭취하세요.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;관리&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;스트레스:&lt;/b&gt; 호르몬계 전체를 교란하는 만성 스트레스를 줄이세요.&lt;/li&gt;&lt;li&gt;&lt;b&gt;검진:&lt;/b&gt; 증상이 계속되면 의사에게 호르몬 수치를 검사받으세요.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+115"/>
        <location line="+23"/>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+22"/>
        <source>Normal</source>
        <translation>정상</translation>
    </message>
    <message>
        <location line="-20"/>
        <location line="+20"/>
        <source>Ideal</source>
        <translation>이상적</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sphere of the lifestyle</source>
        <translation>생활 습관 영역</translation>
    </message>
</context>
<context>
    <name>LinePlotWidgetPrivate</name>
    <message>
        <location filename="../../plot/lineplotwidget_p.cpp" line="+787"/>
        <source>Min</source>
        <translation>최소</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Max</source>
        <translation>최대</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mid</source>
        <translation>중간</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Do you want to quit %1?</source>
        <translation>%1 프로그램을 종료하시겠습니까?</translation>
    </message>
    <message>
        <location filename="../../cloud/logindialog.ui" line="+80"/>
        <source>Login</source>
        <comment>field label</comment>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Login</source>
        <comment>button</comment>
        <translation>로그인</translation>
    </message>
    <message>
        <location line="-92"/>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Remember me</source>
        <translation>로그인 정보 저장</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Forgot your password?</source>
        <translation>비밀번호를 잊으셨나요?</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Don&apos;t need to connect?</source>
        <translation>연결할 필요가 없으신가요?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Work offline</source>
        <translation>오프라인으로 작업</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Delete my account</source>
        <translation>내 계정 삭제</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <location filename="../../cloud/logindialog.cpp" line="+108"/>
        <source>This desktop has no secret store, so the password cannot be remembered here: only the login is.</source>
        <translation>이 데스크톱에는 보안 저장소가 없어 비밀번호를 기억할 수 없습니다. 로그인 ID만 저장됩니다.</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>Please enter password</source>
        <translation>비밀번호를 입력하세요</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Forgot password?</source>
        <translation>비밀번호를 잊으셨나요?</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <location filename="../../cloud/loginmanager.cpp" line="+105"/>
        <source>Can&apos;t init data source.</source>
        <translation>데이터 소스를 초기화할 수 없습니다.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The setting service/logindatakey of the settings file is not a 64-bit hexadecimal number. Correct or remove it to sign in.</source>
        <translation>설정 파일의 service/logindatakey 설정이 64비트 16진수가 아닙니다. 로그인하려면 수정하거나 삭제하세요.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>서버 연결 오류입니다. 인터넷 연결을 확인하세요.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Please check internet connection.</source>
        <translation>인터넷 연결을 확인하세요.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid login or password. Please try again.</source>
        <translation>로그인 ID 또는 비밀번호가 잘못되었습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Incorrect password, please try again.</source>
        <translation>비밀번호가 올바르지 않습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>이전 버전의 %1 소프트웨어를 사용하고 있습니다. %1을(를) 업데이트하세요.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The service refused the login (code %1).</source>
        <translation>서비스가 로그인을 거부했습니다(코드 %1).</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <location filename="../../display/loneplotscaledialog.ui" line="+14"/>
        <source>Y Axis</source>
        <translation>Y축</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Manual scale</source>
        <translation>수동 배율</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Minimum</source>
        <translation>최소</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Maximum</source>
        <translation>최대</translation>
    </message>
</context>
<context>
    <name>LumexEmulator</name>
    <message>
        <location filename="../../device/transports/lumexemulator.cpp" line="+67"/>
        <source>Battery</source>
        <translation>배터리</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fan on</source>
        <translation>팬 켜기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fan timeout</source>
        <translation>팬 타임아웃</translation>
    </message>
</context>
<context>
    <name>LumexVelmora</name>
    <message>
        <location filename="../../device/protocols/lumexvelmora.cpp" line="+47"/>
        <source>Black level [0..255]</source>
        <translation>블랙 레벨 [0..255]</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Gain [0..255]</source>
        <translation>게인 [0..255]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discharge energy [0..255]</source>
        <translation>방전 에너지 [0..255]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frequency, x100 Hz</source>
        <translation>주파수, x100 Hz</translation>
    </message>
</context>
<context>
    <name>LumexVelmora2</name>
    <message>
        <location filename="../../device/protocols/lumexvelmora2.cpp" line="+29"/>
        <source>Power level [0..100]</source>
        <translation>전력 레벨 [0..100]</translation>
    </message>
</context>
<context>
    <name>LumexVelmora3</name>
    <message>
        <location filename="../../device/protocols/lumexvelmora3.cpp" line="+275"/>
        <source>Chip ID</source>
        <translation>칩 ID</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Width</source>
        <translation>너비</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Height</source>
        <translation>높이</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Device type</source>
        <translation>장치 유형</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Power level</source>
        <translation>전력 레벨</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Advance</source>
        <translation>선행</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Black level</source>
        <translation>블랙 레벨</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sync</source>
        <translation>동기화</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frequency</source>
        <translation>주파수</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Battery</source>
        <translation>배터리</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cable</source>
        <translation>케이블</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fan on</source>
        <translation>팬 켜기</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fan timeout</source>
        <translation>팬 타임아웃</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left cut</source>
        <translation>왼쪽 잘라내기</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../mainwindow/mainwindow.ui" line="+67"/>
        <location line="+1"/>
        <source>Full Scan</source>
        <translation>전체 스캔</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Environment</source>
        <translation>환경</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Stress Scan</source>
        <translation>스트레스 스캔</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>My Account</source>
        <translation>내 계정</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Log out</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Open file</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save debug information...</source>
        <translation>디버그 정보 저장...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>One Finger</source>
        <translation>한 손가락</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Database</source>
        <translation>데이터베이스</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Recent</source>
        <translation>최근</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Compare</source>
        <translation>비교</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Received</source>
        <translation>받은 스캔</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Upload</source>
        <translation>업로드</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upload offline experiments</source>
        <translation>오프라인 스캔 업로드</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Calibration</source>
        <translation>보정</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Video</source>
        <translation>동영상</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recorded videos</source>
        <translation>녹화된 동영상</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tracker</source>
        <translation>트래커</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Account</source>
        <translation>계정</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>View debug information...</source>
        <translation>디버그 정보 보기...</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Tune device</source>
        <translation>장치 조정</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Settings...</source>
        <translation>설정...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>News</source>
        <translation>뉴스</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindow.cpp" line="+876"/>
        <source>Open File...</source>
        <translation>파일 열기...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 files (*.vdf);;All Files (*)</source>
        <translation>%1 파일 (*.vdf);;모든 파일 (*)</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Please stop the experiment.</source>
        <translation>스캔을 중지하세요.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Can&apos;t close while uploading.</source>
        <translation>업로드 중에는 닫을 수 없습니다.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Save debug information</source>
        <translation>디버그 정보 저장</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zip files (*.zip)</source>
        <translation>Zip 파일 (*.zip)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Saving debug information</source>
        <translation>디버그 정보 저장 중</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please be patient. This may take a few moments.</source>
        <translation>잠시 기다려 주세요. 시간이 걸릴 수 있습니다.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Can&apos;t write the file %1.</source>
        <translation>%1 파일을 쓸 수 없습니다.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please enter password</source>
        <translation>비밀번호를 입력하세요</translation>
    </message>
    <message>
        <location line="+183"/>
        <source>Software Update</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>새 버전의 %1을(를) 사용할 수 있습니다(&lt;b&gt;%2&lt;/b&gt;). 지금 다운로드하여 설치하시겠습니까?</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The updater %1 could not be started.</source>
        <translation>업데이터 %1을(를) 시작할 수 없습니다.</translation>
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
        <translation>이미지로 저장</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Edit labels</source>
        <translation>레이블 편집</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print all</source>
        <translation>모두 인쇄</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+46"/>
        <source>Zoom in</source>
        <translation>확대</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Increase X scale</source>
        <translation>X 배율 늘리기</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+45"/>
        <source>Zoom out</source>
        <translation>축소</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>Decrease X scale</source>
        <translation>X 배율 줄이기</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To begin</source>
        <translation>처음으로</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To end</source>
        <translation>끝으로</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save selected</source>
        <translation>선택 항목 저장</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save selected to new file</source>
        <translation>선택 항목을 새 파일로 저장</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Increase Y scale</source>
        <translation>Y 배율 늘리기</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Decrease Y scale</source>
        <translation>Y 배율 줄이기</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Print selected</source>
        <translation>선택 항목 인쇄</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Statistics</source>
        <translation>통계</translation>
    </message>
    <message>
        <location filename="../../windows/comparison/medwindow.cpp" line="-338"/>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <location line="+82"/>
        <location line="+11"/>
        <location line="+110"/>
        <source>Question</source>
        <translation>질문</translation>
    </message>
    <message>
        <location line="-120"/>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>파일이 수정되었습니다.
변경 내용을 저장하시겠습니까?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The file %1 could not be written.</source>
        <translation>%1 파일을 쓸 수 없습니다.</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Cut selected ?</source>
        <translation>선택 항목을 잘라내시겠습니까?</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>PNG files (*.png)</source>
        <translation>PNG 파일 (*.png)</translation>
    </message>
</context>
<context>
    <name>MonStatwindow</name>
    <message>
        <source>An area is tested against the stretch of equal length before it, its background. Where that stretch begins before the recording, the area is tested against the part within the recording when that holds at least %1 points (their number follows the area&apos;s), else it is not tested (–).</source>
        <translation>각 구간은 그 앞의 같은 길이의 구간, 즉 배경과 비교하여 검정합니다. 그 구간이 기록 시작 전부터 시작되면, 기록 안의 부분이 %1개 이상의 점을 가질 때 그 부분과 비교하여 검정하고(그 점의 수는 구간의 점 수 뒤에 표시됨), 그렇지 않으면 검정하지 않습니다(–).</translation>
    </message>
    <message>
        <source>–: the two-sample tests are not available (their module is missing or does not fit this version of the program).</source>
        <translation>–: 두 표본 검정을 사용할 수 없습니다(해당 모듈이 없거나 이 프로그램 버전과 맞지 않습니다).</translation>
    </message>
    <message>
        <location filename="../../windows/detail/monstatwindow.ui" line="+6"/>
        <source>Statistics</source>
        <translation>통계</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>영향 구간과 배경 구간의 시작과 끝에 레이블을 두세요. 계산 결과로 해당 구간 간의 통계적 차이가 평가됩니다. 레이블을 추가하려면 마우스 오른쪽 버튼을 사용하세요.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Edit labels</source>
        <translation>레이블 편집</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+32"/>
        <source>Zoom in</source>
        <translation>확대</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Increase X scale</source>
        <translation>X 배율 늘리기</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+31"/>
        <source>Zoom out</source>
        <translation>축소</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Decrease X scale</source>
        <translation>X 배율 줄이기</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To begin</source>
        <translation>처음으로</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To end</source>
        <translation>끝으로</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Increase Y scale</source>
        <translation>Y 배율 늘리기</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Decrease Y scale</source>
        <translation>Y 배율 줄이기</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Calculate</source>
        <translation>계산</translation>
    </message>
    <message>
        <location filename="../../windows/detail/monstatwindow.cpp" line="+61"/>
        <source>Begin</source>
        <translation>시작</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>End</source>
        <comment>end of a time range</comment>
        <translation>끝</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>Type of the environment</source>
        <translation>환경 유형</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use</source>
        <translation>용도</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Influence on a person</source>
        <translation>사람에 대한 영향</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Activity Level of Environment, rel. units</source>
        <translation>환경 활성도, 상대 단위</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>저활성 / 지병리적 스트레스</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+17"/>
        <location line="+4"/>
        <source>No use</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Slows down drastically, sucks the energy</source>
        <translation>급격히 저하시키며 에너지를 빼앗음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;25</source>
        <translation>&lt;25</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Low activity</source>
        <translation>낮은 활성</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Meditation</source>
        <translation>명상</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slowing down the metabolism, calming down</source>
        <translation>신진대사 저하, 진정</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>26-40</source>
        <translation>26-40</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal activity</source>
        <translation>정상 활성</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>수면, 에너지 회복, 여가</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maintaining normal functional activity</source>
        <translation>정상적인 기능 활동 유지</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>41-55</source>
        <translation>41-55</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High activity</source>
        <translation>높은 활성</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Work, sport activities</source>
        <translation>업무, 스포츠 활동</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Activation of metabolism</source>
        <translation>신진대사 활성화</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>56-75</source>
        <translation>56-75</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hyperactive</source>
        <translation>과활성</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>과활성화, 빠른 소진</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>76-100</source>
        <translation>76-100</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abnormal</source>
        <translation>비정상</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chaotic changes of stress level</source>
        <translation>스트레스 수준의 혼란스러운 변화</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&gt;100</source>
        <translation>&gt;100</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>Label</source>
        <translation>레이블</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter label</source>
        <translation>레이블을 입력하세요</translation>
    </message>
    <message>
        <location line="+194"/>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number of points</source>
        <translation>포인트 수</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Length</source>
        <translation>길이</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Deviation S</source>
        <translation>편차 S</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+61"/>
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message>
        <location line="-35"/>
        <location line="+2"/>
        <source>Student&apos;s t-test</source>
        <translation>스튜던트 t-검정</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+2"/>
        <source>Mann-Whitney U-test</source>
        <translation>맨-휘트니 U-검정</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+16"/>
        <source>Activity Level of Environment</source>
        <translation>환경 활성도</translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+15"/>
        <source>rel. units</source>
        <translation>상대 단위</translation>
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
        <translation>이미지로 저장</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Edit labels</source>
        <translation>레이블 편집</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print all</source>
        <translation>모두 인쇄</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+46"/>
        <source>Zoom in</source>
        <translation>확대</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Increase X scale</source>
        <translation>X 배율 늘리기</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+45"/>
        <source>Zoom out</source>
        <translation>축소</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>Decrease X scale</source>
        <translation>X 배율 줄이기</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To begin</source>
        <translation>처음으로</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To end</source>
        <translation>끝으로</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save selected</source>
        <translation>선택 항목 저장</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save selected to new file</source>
        <translation>선택 항목을 새 파일로 저장</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Increase Y scale</source>
        <translation>Y 배율 늘리기</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Decrease Y scale</source>
        <translation>Y 배율 줄이기</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Print selected</source>
        <translation>선택 항목 인쇄</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Statistics</source>
        <translation>통계</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Analysis</source>
        <translation>분석</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cloud</source>
        <translation>포인트 클라우드</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/monwindow.cpp" line="-399"/>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Play video</source>
        <translation>동영상 재생</translation>
    </message>
    <message>
        <location line="+117"/>
        <location line="+11"/>
        <location line="+105"/>
        <source>Question</source>
        <translation>질문</translation>
    </message>
    <message>
        <location line="-115"/>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>파일이 수정되었습니다.
변경 내용을 저장하시겠습니까?</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+238"/>
        <source>The file %1 could not be written.</source>
        <translation>%1 파일을 쓸 수 없습니다.</translation>
    </message>
    <message>
        <location line="-133"/>
        <source>Cut selected ?</source>
        <translation>선택 항목을 잘라내시겠습니까?</translation>
    </message>
    <message>
        <location line="+126"/>
        <source>PNG files (*.png)</source>
        <translation>PNG 파일 (*.png)</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <location filename="../../app/texthelpers.cpp" line="+72"/>
        <source>Jan</source>
        <translation>1월</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Feb</source>
        <translation>2월</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mar</source>
        <translation>3월</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Apr</source>
        <translation>4월</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>May</source>
        <translation>5월</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Jun</source>
        <translation>6월</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jul</source>
        <translation>7월</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Aug</source>
        <translation>8월</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sep</source>
        <translation>9월</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Oct</source>
        <translation>10월</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nov</source>
        <translation>11월</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dec</source>
        <translation>12월</translation>
    </message>
</context>
<context>
    <name>MultiPlotWidget</name>
    <message>
        <location filename="../../display/multiplotwidget.cpp" line="+36"/>
        <source>Area</source>
        <translation>면적</translation>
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
        <translation>강도</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>r.u.</source>
        <translation>r.u.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>10E-2 J</source>
        <translation>10E-2 J</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area deviation</source>
        <translation>면적 편차</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+102"/>
        <source>Entropy</source>
        <translation>엔트로피</translation>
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
        <translation>시간</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Mid area</source>
        <translation>중간 면적</translation>
    </message>
    <message>
        <location line="+572"/>
        <source>Label</source>
        <translation>레이블</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <location filename="../../reports/neuroreport.cpp" line="+29"/>
        <source>The level of self-actualization of the individual.</source>
        <translation>개인의 자아실현 수준.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A confident person does not need to prove his/her worthiness to themselves or anyone. Or the person has a concrete goal: to show himself/herself as a specialist or as a personality.</source>
        <translation>자신감 있는 사람은 자신이나 누구에게도 자신의 가치를 증명할 필요가 없습니다. 또는 전문가나 인격체로서 자신을 보여 주려는 구체적인 목표가 있습니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A person needs to realize or show himself/herself in society, and there are too many people and situations before which he/she feels the need to prove himself/herself.</source>
        <translation>사회에서 자신을 실현하거나 보여 줄 필요가 있으며, 자신을 증명해야 한다고 느끼는 사람과 상황이 너무 많습니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is very insecure and worries about how others perceive him/her.&lt;br&gt;Or the person is in a state of panic because of specific changes in life or increased anxiety of a psychophysiological nature.</source>
        <translation>매우 불안정하며 다른 사람이 자신을 어떻게 보는지 걱정합니다.&lt;br&gt;또는 삶의 특정한 변화나 심리생리적 불안 증가로 인해 공황 상태에 있습니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The person is depressed or so tired that he or she doesn&apos;t care who or what anyone thinks of them/her.</source>
        <translation>우울하거나 너무 지쳐서 누가 자신을 어떻게 생각하든 신경 쓰지 않습니다.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>사회적 자기 인식의 안정성, 사회 환경의 편안함.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The person is relaxed. He/she trusts life, or is concentrated on one concrete goal of improving his/her comfort.</source>
        <translation>편안한 상태입니다. 삶을 신뢰하거나, 편안함을 개선하려는 하나의 구체적인 목표에 집중하고 있습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A person has several different equally essential tasks of comfort and security: plans and priorities change, and there are doubts about how to improve comfort.</source>
        <translation>편안함과 안전에 관한 똑같이 중요한 여러 과제가 있습니다: 계획과 우선순위가 바뀌고, 편안함을 개선하는 방법에 대한 의문이 있습니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is experiencing stress related to:&lt;br&gt;- the loss of security;&lt;br&gt;- global changes in life;&lt;br&gt;- psycho-emotional disorders.</source>
        <translation>다음과 관련된 스트레스를 겪고 있습니다:&lt;br&gt;- 안전의 상실;&lt;br&gt;- 삶의 큰 변화;&lt;br&gt;- 심리·정서적 장애.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is tired, possibly exhausted psycho-emotionally, and has no strength to improve comfort or relations; he/she is waiting it out.</source>
        <translation>지쳐 있으며, 심리·정서적으로 소진되었을 수 있고, 편안함이나 관계를 개선할 힘이 없어 상황이 지나가기를 기다리고 있습니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the need for an active, friendly external atmosphere: the working space, material creativity or a global change of surroundings.</source>
        <translation>활동적이고 우호적인 외부 분위기에 대한 욕구: 작업 공간, 물질적 창조성 또는 주변 환경의 전면적인 변화.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the need to create comfort for oneself and loved ones, or the need to be alone with oneself, or the need for tactile contact with loved ones (hugs, etc.).</source>
        <translation>자신과 사랑하는 사람을 위해 편안함을 만들려는 욕구, 혼자 있고 싶은 욕구, 또는 사랑하는 사람과의 신체 접촉(포옹 등)에 대한 욕구.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Situational control.</source>
        <translation>상황 통제.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Either there are too many changes in a person&apos;s life at once, or control over a situation has been lost and the person is searching for a solution.</source>
        <translation>삶에 한꺼번에 너무 많은 변화가 있거나, 상황에 대한 통제를 잃고 해결책을 찾고 있습니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is in a state of panic:&lt;br&gt;- because of irrational fear;&lt;br&gt;- because of uncontrollable adverse events that significantly change a person&apos;s life.</source>
        <translation>다음과 같은 이유로 공황 상태에 있습니다:&lt;br&gt;- 비합리적인 두려움;&lt;br&gt;- 삶을 크게 바꾸는 통제할 수 없는 부정적 사건.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is tired, possibly psycho-emotionally exhausted. Situational control is impossible.</source>
        <translation>지쳐 있으며, 심리·정서적으로 소진되었을 수 있습니다. 상황 통제가 불가능합니다.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Emotional lability.</source>
        <translation>정서적 불안정성.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The person is in a state of satisfaction with emotional contact. Or the emotions are concentrated on one concrete object.</source>
        <translation>정서적 교류에 만족한 상태입니다. 또는 감정이 하나의 구체적인 대상에 집중되어 있습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Either a person has a mobile type of character, or there are several objects of emotion at once and the feelings are undecided.</source>
        <translation>성격이 변화가 많은 유형이거나, 감정의 대상이 한꺼번에 여러 개여서 감정이 정해지지 않았습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The person is in severe stress, panic, and unstable psycho-emotional state due to the following:&lt;br&gt;- acute stress;&lt;br&gt;- prolonged stress;&lt;br&gt;- illness;&lt;br&gt;- a reaction to drugs or stimulants.</source>
        <translation>다음과 같은 이유로 심한 스트레스, 공황, 불안정한 심리·정서 상태에 있습니다:&lt;br&gt;- 급성 스트레스;&lt;br&gt;- 장기적인 스트레스;&lt;br&gt;- 질병;&lt;br&gt;- 약물이나 자극제에 대한 반응.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is tired, perhaps in a depressed state of mind, and due to this, is not capable of displays of emotion and does not seek support from others or attention.</source>
        <translation>지쳐 있고 우울한 상태일 수 있으며, 이 때문에 감정을 표현하지 못하고 다른 사람의 지지나 관심을 구하지 않습니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Either a person&apos;s field of activity is connected with care, love, and empathy to the outside world (caring professions), or the person feels love for people beyond the family.</source>
        <translation>활동 분야가 외부 세계에 대한 보살핌, 사랑, 공감과 관련되어 있거나(돌봄 직업), 가족 이외의 사람들에게 사랑을 느낍니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There are specific, close people to whom a person feels all feelings and from whom he/she expects warm feelings in return.</source>
        <translation>모든 감정을 느끼고 따뜻한 감정을 되돌려 받기를 기대하는 특정한 가까운 사람들이 있습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Communication readiness.</source>
        <translation>소통 준비도.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The person is in a harmonious, good state. There is no need for communication, or the person is concentrated on one communication task.</source>
        <translation>조화롭고 좋은 상태입니다. 소통이 필요하지 않거나, 하나의 소통 과제에 집중하고 있습니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Either the person experiences a conflict between the need to communicate and not being ready to do so. Or there is a lack of communication, the profession or the personality type demands it, or there are no priorities.</source>
        <translation>소통할 필요와 준비되지 않은 상태 사이의 갈등을 겪고 있습니다. 또는 소통이 부족하거나, 직업이나 성격 유형상 소통이 요구되거나, 우선순위가 없습니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Either the person is experiencing a mighty conflict between the need to communicate and not being ready to do so, or is in panic or shock, under long stress or in chronic fatigue.</source>
        <translation>소통할 필요와 준비되지 않은 상태 사이의 강한 갈등을 겪고 있거나, 공황이나 충격, 장기적인 스트레스 또는 만성 피로 상태에 있습니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is very tired, possibly psycho-emotionally exhausted, and unprepared for communication.</source>
        <translation>매우 지쳐 있으며, 심리·정서적으로 소진되었을 수 있고, 소통할 준비가 되어 있지 않습니다.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Either the need to communicate only with close people (not willingness to communicate with strangers), or the need to communicate with a close person or discuss a particular topic.</source>
        <translation>가까운 사람하고만 소통할 필요(낯선 사람과 소통하고 싶지 않음), 또는 가까운 사람과 소통하거나 특정 주제를 논의할 필요.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Conscious-subconscious balance.</source>
        <translation>의식-잠재의식 균형.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The person is in a state of harmony, in a calm state: there are no anxieties and no decisions that need intuition.</source>
        <translation>조화롭고 차분한 상태입니다. 불안이 없고 직관이 필요한 결정도 없습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Either the person is anxious because he/she senses danger but cannot determine where it is coming from. Or there are too many disturbing objects, or the person feels insecure.</source>
        <translation>위험을 감지하지만 어디서 오는지 알 수 없어 불안해합니다. 또는 불안하게 하는 대상이 너무 많거나 불안정하다고 느낍니다.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Either a person experiences irrational fear of a particular object, or is fixed on a decision that has to be made without data, or only needs to rest.</source>
        <translation>특정 대상에 대한 비합리적인 두려움을 겪거나, 정보 없이 내려야 하는 결정에 몰두해 있거나, 휴식만 필요합니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>concentration on the need to anticipate developments or make decisions under conditions of uncertainty related to society or work tasks (managers, analysts, investors, rescuers).</source>
        <translation>사회나 업무 과제와 관련하여 불확실한 조건에서 전개를 예측하거나 결정을 내려야 할 필요에 집중(관리자, 분석가, 투자자, 구조대원).</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>A person needs to show himself/herself as a specialist or leader in the social sphere. This comes with a new job or position, a new school or a new team.</source>
        <translation>사회 영역에서 전문가나 리더로서 자신을 보여 줄 필요가 있습니다. 이는 새 직장이나 직책, 새 학교나 새 팀과 함께 찾아옵니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Or need to prove something to oneself. The person makes high demands on himself/herself, or wishes to prove his/her worth to someone close.</source>
        <translation>또는 자신에게 무언가를 증명할 필요가 있습니다. 자신에게 높은 요구를 하거나, 가까운 사람에게 자신의 가치를 증명하고 싶어 합니다.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The person is at peace with himself and the world. Control is not required, or the person controls one concrete situation.</source>
        <translation>자신 및 세상과 평화로운 상태입니다. 통제가 필요하지 않거나, 하나의 구체적인 상황을 통제하고 있습니다.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The need for management and control in society. It comes with official duties, or with the wish to control what is beyond one&apos;s reach.</source>
        <translation>사회에서의 관리와 통제에 대한 욕구. 직무상의 의무, 또는 손이 닿지 않는 것을 통제하려는 바람과 함께 나타납니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The need for management and control in the family. The person forces others, or gets things done by an effort of will.</source>
        <translation>가족 내 관리와 통제에 대한 욕구. 다른 사람을 강요하거나 의지의 힘으로 일을 해냅니다.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The need to communicate with society. It comes with official duties or with a situational need.</source>
        <translation>사회와 소통할 필요. 직무상의 의무 또는 상황적 필요와 함께 나타납니다.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The person may be prone to panic attacks. The state of anxiety is unstable, or the personality is very impressionable.</source>
        <translation>공황 발작을 겪기 쉬울 수 있습니다. 불안 상태가 불안정하거나 성격이 매우 예민합니다.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>focusing on the need to anticipate developments or make decisions under uncertainty related to personal goals. It may also be an intuitive feeling of someone close.</source>
        <translation>개인적 목표와 관련하여 불확실한 조건에서 전개를 예측하거나 결정을 내려야 할 필요에 집중. 가까운 사람에 대한 직관적 느낌일 수도 있습니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The level of intellectual concentration.</source>
        <translation>지적 집중 수준.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The person in a harmonious, full-of-strength state. He/she is not engaged intellectually, or is focused on one task or super-idea.</source>
        <translation>조화롭고 힘이 넘치는 상태입니다. 지적으로 몰두하지 않거나, 하나의 과제나 큰 아이디어에 집중하고 있습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Either a person is very mobile by nature, unable to concentrate on one task for a long time. Or there are several equally important intellectual tasks.</source>
        <translation>천성적으로 변화가 많아 한 과제에 오래 집중하지 못합니다. 또는 똑같이 중요한 지적 과제가 여러 개 있습니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is in a state of deconcentration, absent-mindedness due to:&lt;br&gt;- stress or panic;&lt;br&gt;- illness;&lt;br&gt;- drugs;&lt;br&gt;- fatigue together with urgent tasks.</source>
        <translation>다음과 같은 이유로 집중력이 흐트러지고 산만한 상태입니다:&lt;br&gt;- 스트레스나 공황;&lt;br&gt;- 질병;&lt;br&gt;- 약물;&lt;br&gt;- 급한 과제와 겹친 피로.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is very tired and unable to engage in intellectual activities.</source>
        <translation>매우 지쳐 있어 지적 활동을 할 수 없습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The need for intellectual concentration on a task for business or socially essential purposes.</source>
        <translation>업무나 사회적으로 중요한 목적을 위해 과제에 지적으로 집중할 필요.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The need for intellectual concentration on a task for personal purposes or the mission excites the person.</source>
        <translation>개인적인 목적을 위해 과제에 지적으로 집중할 필요, 또는 사명감이 의욕을 불러일으킵니다.</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>The level of psychodynamics</source>
        <translation>정신역동 수준</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Psychodynamics are stable: a stable, solid nervous system. The person is in a harmonious, satisfied state, or is concentrated on one goal.</source>
        <translation>정신역동이 안정적입니다: 안정적이고 튼튼한 신경계. 조화롭고 만족스러운 상태이거나 하나의 목표에 집중하고 있습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Psychodynamics is mobile. Possible causes:&lt;br&gt;- many small tasks;&lt;br&gt;- too many tasks;&lt;br&gt;- several moderately important tasks;&lt;br&gt;- mental or physical fatigue.</source>
        <translation>정신역동이 유동적입니다. 가능한 원인:&lt;br&gt;- 작은 과제가 많음;&lt;br&gt;- 과제가 너무 많음;&lt;br&gt;- 중간 정도로 중요한 과제가 여러 개;&lt;br&gt;- 정신적 또는 신체적 피로.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Psychodynamics is unstable. High lability. Weak nervous system. The person is very nervous, the motives jump, anxiety is high or panic sets in.</source>
        <translation>정신역동이 불안정합니다. 높은 불안정성. 약한 신경계. 매우 예민하고, 동기가 자주 바뀌며, 불안이 높거나 공황이 옵니다.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Neurodynamic characteristics</source>
        <translation>신경역학적 특성</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A person is in a balanced state. He/she easily realizes in any task he/she is familiar with. He/she is capable of both active activity and activity requiring concentration.</source>
        <translation>균형 잡힌 상태입니다. 익숙한 과제라면 쉽게 해냅니다. 활동적인 일과 집중이 필요한 일 모두 할 수 있습니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Dominance of arousal processes</source>
        <translation>흥분 과정 우세</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A person is in a state of hyperactivity and emotional solid excitement. Measured, careful work is impossible now; intensive physical activity helps.</source>
        <translation>과잉 활동과 강한 정서적 흥분 상태입니다. 지금은 신중하고 꼼꼼한 작업이 불가능하며, 강도 높은 신체 활동이 도움이 됩니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is easy to rise - can easily start to act. Active tasks come easier than quiet ones, and moving helps to concentrate.</source>
        <translation>쉽게 활성화되어 쉽게 행동을 시작할 수 있습니다. 조용한 과제보다 활동적인 과제가 더 쉽고, 움직이면 집중하는 데 도움이 됩니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Dominance of inhibition processes</source>
        <translation>억제 과정 우세</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A person in a highly inhibited state. It may be a meditative or deeply concentrated state, or severe fatigue; mild physical activity and massage help.</source>
        <translation>강하게 억제된 상태입니다. 명상 상태나 깊이 집중한 상태, 또는 심한 피로일 수 있으며, 가벼운 신체 활동과 마사지가 도움이 됩니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A person is inclined to sedentary activity associated with increased concentration and assiduity. He/she works best in quiet and needs time to mobilise; a light warm-up helps.</source>
        <translation>높은 집중력과 근면함이 필요한 앉아서 하는 활동에 적합합니다. 조용한 곳에서 가장 잘 일하며 준비할 시간이 필요합니다. 가벼운 준비 운동이 도움이 됩니다.</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <location filename="../../scan/newexpwidget.ui" line="+6"/>
        <source>Experiment</source>
        <translation>스캔</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>보정 데이터가 없거나 오래되었습니다. 보정을 진행하세요.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Environment</source>
        <translation>환경</translation>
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
        <translation>가져오기</translation>
    </message>
    <message>
        <location line="-457"/>
        <location line="+724"/>
        <location filename="../../scan/newexpwidget.cpp" line="+735"/>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <location line="-717"/>
        <location line="+230"/>
        <location line="+166"/>
        <location line="+128"/>
        <location line="+220"/>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <location line="-737"/>
        <location line="+1"/>
        <location line="+618"/>
        <location line="+1"/>
        <source>Settings...</source>
        <translation>설정...</translation>
    </message>
    <message>
        <location line="-612"/>
        <source>Add label</source>
        <translation>레이블 추가</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Full screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+193"/>
        <location line="+166"/>
        <location line="+238"/>
        <location line="+110"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="-695"/>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;잠시 기다려 주세요. 배경 평가 중입니다.&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Full Scan</source>
        <translation>전체 스캔</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+166"/>
        <location line="+165"/>
        <location filename="../../scan/newexpwidget.cpp" line="+170"/>
        <source>Fan</source>
        <translation>팬</translation>
    </message>
    <message>
        <location line="-308"/>
        <source>Apply your &lt;b&gt;right thumb (1R)&lt;/b&gt; finger to the electrode.&lt;br /&gt;&lt;br /&gt;After that press &lt;b&gt;SCAN&lt;/b&gt; button.</source>
        <translation>&lt;b&gt;오른손 엄지(1R)&lt;/b&gt;를 전극에 대세요.&lt;br /&gt;&lt;br /&gt;그런 다음 &lt;b&gt;스캔&lt;/b&gt; 버튼을 누르세요.</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+166"/>
        <location line="+190"/>
        <source>Scan</source>
        <translation>스캔</translation>
    </message>
    <message>
        <location line="-337"/>
        <location line="+166"/>
        <location line="+244"/>
        <location line="+193"/>
        <location line="+30"/>
        <location filename="../../scan/newexpwidget.cpp" line="-189"/>
        <source>Please wait...</source>
        <translation>잠시 기다려 주세요...</translation>
    </message>
    <message>
        <location line="-617"/>
        <location line="+166"/>
        <location line="+244"/>
        <source>Auto clean</source>
        <translation>자동 청소</translation>
    </message>
    <message>
        <location line="-404"/>
        <location line="+166"/>
        <location line="+244"/>
        <source>Clean</source>
        <translation>청소</translation>
    </message>
    <message>
        <location line="-399"/>
        <location line="+1"/>
        <location line="+165"/>
        <location line="+1"/>
        <source>Ellipse up</source>
        <translation>타원 위로</translation>
    </message>
    <message>
        <location line="-150"/>
        <location line="+166"/>
        <location line="+230"/>
        <source>Analyze</source>
        <translation>분석</translation>
    </message>
    <message>
        <location line="-357"/>
        <source>Stress Scan</source>
        <translation>스트레스 스캔</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Place your &lt;b&gt;right thumb&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>&lt;b&gt;오른손 엄지&lt;/b&gt;를 장치 렌즈에 올려놓고 스페이스바를 누르거나 &lt;b&gt;스캔&lt;/b&gt;을 클릭하세요.</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>One Finger Scan</source>
        <translation>한 손가락 스캔</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Please select finger to scan</source>
        <translation>스캔할 손가락을 선택하세요</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Place your finger on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>손가락을 장치 렌즈에 올려놓고 스페이스바를 누르거나 &lt;b&gt;스캔&lt;/b&gt;을 클릭하세요.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Scan series</source>
        <translation>연속 스캔</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Images</source>
        <translation>이미지</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../scan/newexpwidget.cpp" line="+417"/>
        <source>Interval</source>
        <translation>간격</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> seconds</source>
        <translation> 초</translation>
    </message>
    <message>
        <location line="+75"/>
        <location line="+96"/>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Calibration</source>
        <translation>보정</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Device info</source>
        <translation>장치 정보</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>금속 실린더를 장치의 렌즈 창에 넣고 &lt;b&gt;시작&lt;/b&gt;을 클릭하세요. 보정 전에 마른 천으로 유리 표면을 닦으세요.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Image preview</source>
        <translation>이미지 미리 보기</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Add a note</source>
        <translation>메모 추가</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Select device</source>
        <translation>장치 선택</translation>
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
        <translation>보정</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Calculation and visualization not available in offline mode. Conduct Tolvane scan offline and log into the %1 software to view results.</source>
        <translation>오프라인 모드에서는 계산 및 시각화를 사용할 수 없습니다. Tolvane 스캔을 오프라인으로 진행한 후 %1 소프트웨어에 로그인하여 결과를 확인하세요.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>물체를 장치 렌즈에 올려놓고 스페이스바를 누르거나 &lt;b&gt;스캔&lt;/b&gt;을 클릭하세요.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Energy (C)</source>
        <translation>에너지 (C)</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Please be patient. This may take a few moments.</source>
        <translation>잠시 기다려 주세요. 시간이 걸릴 수 있습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unable to find your %1 device!</source>
        <translation>%1 장치를 찾을 수 없습니다!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please connect the device to your computer now.</source>
        <translation>지금 장치를 컴퓨터에 연결하세요.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Calibration failed!</source>
        <translation>보정에 실패했습니다!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>금속 실린더의 위치와 보정 케이블의 양쪽 접점을 확인하고 다시 시도하세요. 이 메시지가 다시 나타나면 대리점에 문의하세요.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Preparing your results</source>
        <translation>결과 준비 중</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recalculating fingers</source>
        <translation>손가락 재계산 중</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>금속 실린더 인서트를 꺼내고 유리 전극 주변을 환기한 후 금속 실린더 인서트를 다시 넣으세요.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>%n초 후 다음 주기가 시작됩니다</numerusform>
        </translation>
    </message>
    <message>
        <location line="+137"/>
        <source>Select directory containing finger images</source>
        <translation>손가락 이미지가 있는 폴더 선택</translation>
    </message>
    <message>
        <location line="+184"/>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>스캔이 완료되었습니다. 제출하려면 &lt;b&gt;분석&lt;/b&gt;을 클릭하세요.</translation>
    </message>
    <message numerus="yes">
        <location line="+37"/>
        <source>Please wait %n seconds...</source>
        <translation>
            <numerusform>%n초 기다려 주세요...</numerusform>
        </translation>
    </message>
    <message>
        <location line="+98"/>
        <source>The recording could not be sent to the server. It is kept on this computer and can be sent later from the &lt;b&gt;Upload&lt;/b&gt; page.</source>
        <translation>기록을 서버로 보낼 수 없습니다. 기록은 이 컴퓨터에 보관되며 나중에 &lt;b&gt;업로드&lt;/b&gt; 페이지에서 보낼 수 있습니다.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+450"/>
        <source>Error calculating data. Please try again.</source>
        <translation>데이터 계산 중 오류가 발생했습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <location line="-393"/>
        <source>Fan (%1)</source>
        <translation>팬 (%1)</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;을(를) 장치 렌즈에 올려놓고 스페이스바를 누르거나 &lt;b&gt;스캔&lt;/b&gt;을 클릭하세요.</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>Stop experiment ?</source>
        <translation>스캔을 중지하시겠습니까?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing has been recorded yet. Stop the experiment without a result?</source>
        <translation>아직 기록된 내용이 없습니다. 결과 없이 스캔을 중지하시겠습니까?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Label</source>
        <translation>레이블</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter label</source>
        <translation>레이블을 입력하세요</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <location line="+77"/>
        <location line="+66"/>
        <source>Question</source>
        <translation>질문</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>Change current finger and recalculate?</source>
        <translation>현재 손가락을 변경하고 다시 계산하시겠습니까?</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Whole image</source>
        <translation>전체 이미지</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Remove finger image?</source>
        <translation>손가락 이미지를 제거하시겠습니까?</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>No image</source>
        <translation>이미지 없음</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Calibration complete.</source>
        <translation>보정이 완료되었습니다.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The device has been reset.</source>
        <translation>장치가 초기화되었습니다.</translation>
    </message>
    <message>
        <source>No calibration needed</source>
        <translation>보정이 필요하지 않습니다</translation>
    </message>
    <message>
        <source>Cancel the series? The captured pictures will be discarded.</source>
        <translation>연속 스캔을 취소하시겠습니까? 촬영한 이미지는 삭제됩니다.</translation>
    </message>
    <message>
        <source>An image&apos;s stored picture could not be measured, so its point is missing from the series.</source>
        <translation>저장된 이미지 하나를 측정할 수 없어 연속 스캔에서 해당 점이 빠졌습니다.</translation>
    </message>
    <message>
        <source>Images still needed for &lt;b&gt;Analyze&lt;/b&gt;: %1</source>
        <translation>&lt;b&gt;분석&lt;/b&gt;을 누르려면 이미지가 %1장 더 필요합니다.</translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <location filename="../../scan/newexperimentwindow.ui" line="+11"/>
        <source>New experiment</source>
        <translation>새 스캔</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Offline mode</source>
        <translation>오프라인 모드</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>1. Enter person or environment name:</source>
        <translation>1. 사람 또는 환경 이름을 입력하세요:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>기존 사용자의 이름, 생년월일, 성별을 계정에 표시된 정보와 정확히 같게 입력하세요. 새 사용자의 정보를 ‘오프라인으로 작업’ 필드에 입력하면 다음 로그인 시 새 프로필이 자동으로 생성됩니다.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Start typing text...</source>
        <translation>텍스트를 입력하세요...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Birthday</source>
        <translation>생년월일</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Sex</source>
        <translation>성별</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Male</source>
        <translation>남성</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Female</source>
        <translation>여성</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>2. Choose scan type:</source>
        <translation>2. 스캔 유형을 선택하세요:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Full Scan</source>
        <translation>전체 스캔</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Stress Scan</source>
        <translation>스트레스 스캔</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>One Finger Scan</source>
        <translation>한 손가락 스캔</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Environment</source>
        <translation>환경</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Calibration</source>
        <translation>보정</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Import old</source>
        <translation>이전 데이터 가져오기</translation>
    </message>
    <message>
        <location filename="../../scan/newexperimentwindow.cpp" line="+38"/>
        <source>Enter name of the experiment or location:</source>
        <translation>스캔 또는 장소 이름을 입력하세요:</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Additional info</source>
        <translation>추가 정보</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter name</source>
        <translation>이름을 입력하세요</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>스캔이 저장되었습니다. 결과를 보려면 소프트웨어에 로그인하고 &lt;b&gt;업로드&lt;/b&gt;를 클릭하세요.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Please stop the experiment.</source>
        <translation>스캔을 중지하세요.</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>The pictures were saved in the folder %1.</source>
        <translation>이미지가 %1 폴더에 저장되었습니다.</translation>
    </message>
    <message>
        <location filename="../../windows/comparison/ofwindow.ui" line="+42"/>
        <location line="+82"/>
        <location line="+1"/>
        <source>Fingers</source>
        <translation>손가락</translation>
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
        <translation>이미지로 저장</translation>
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
        <translation>모든 이미지 저장</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+52"/>
        <location line="+1"/>
        <source>Statistics</source>
        <translation>통계</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <location filename="../../windows/comparison/ofwindow.cpp" line="-267"/>
        <location line="+1"/>
        <location line="+93"/>
        <location line="+15"/>
        <source>Images</source>
        <translation>이미지</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Whole image</source>
        <translation>전체 이미지</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Image %1</source>
        <translation>이미지 %1</translation>
    </message>
    <message>
        <location line="+79"/>
        <location line="+26"/>
        <source>(fingers)</source>
        <translation>(손가락)</translation>
    </message>
    <message>
        <location line="-25"/>
        <location line="+11"/>
        <source>PNG files (*.png)</source>
        <translation>PNG 파일 (*.png)</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+16"/>
        <source>(statistics)</source>
        <translation>(통계)</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Select a directory to save the pictures</source>
        <translation>이미지를 저장할 폴더를 선택하세요</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>(parameters)</source>
        <translation>(매개변수)</translation>
    </message>
</context>
<context>
    <name>OneFingerStatPlot</name>
    <message>
        <location filename="../../plot/onefingerstatplot.cpp" line="+37"/>
        <source>Statistics</source>
        <translation>통계</translation>
    </message>
</context>
<context>
    <name>Organs and systems names</name>
    <message>
        <location filename="../../interpretation/organnames.cpp" line="+9"/>
        <source>Abdominal zone</source>
        <translation>복부 영역</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adrenals</source>
        <translation>부신</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appendix</source>
        <translation>충수</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blind gut</source>
        <translation>맹장</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canine (Cuspid)</source>
        <translation>송곳니</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canine (Left Lower Cuspid)</source>
        <translation>송곳니 (왼쪽 아래)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canine (Right Lower Cuspid)</source>
        <translation>송곳니 (오른쪽 아래)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canine (Right Upper Cuspid)</source>
        <translation>송곳니 (오른쪽 위)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cardiovascular system</source>
        <translation>심혈관계</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cerebral zone (cortex)</source>
        <translation>대뇌 영역 (피질)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cerebral zone (vessels)</source>
        <translation>대뇌 영역 (혈관)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coccyx</source>
        <translation>미골</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>미골, 소골반 영역</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>미골, 소골반 영역, 전립선</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colon - ascending</source>
        <translation>결장 - 상행</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colon - descending</source>
        <translation>결장 - 하행</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colon - sigmoid</source>
        <translation>결장 - S상</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colon - transverse</source>
        <translation>결장 - 횡행</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coronary vessels</source>
        <translation>관상동맥</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Digestive system</source>
        <translation>소화계</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duodenum</source>
        <translation>십이지장</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ears, nose, maxillary sinus</source>
        <translation>귀, 코, 상악동</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Endocrine system</source>
        <translation>내분비계</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Epiphysis</source>
        <translation>송과선</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes</source>
        <translation>눈</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Incisor (Left Upper Central)</source>
        <translation>제1 앞니 (왼쪽 위 중절치)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Incisor (Left Upper Lateral)</source>
        <translation>제2 앞니 (왼쪽 위 측절치)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Incisor (Right Upper Central)</source>
        <translation>제1 앞니 (오른쪽 위 중절치)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Molar (Left Lower)</source>
        <translation>제1 큰어금니 (왼쪽 아래)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Molar (Left Upper)</source>
        <translation>제1 큰어금니 (왼쪽 위)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Molar (Right Lower)</source>
        <translation>제1 큰어금니 (오른쪽 아래)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Molar (Right Upper)</source>
        <translation>제1 큰어금니 (오른쪽 위)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Premolar (Left Lower Biscupid)</source>
        <translation>제1 작은어금니 (왼쪽 아래)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Premolar (Left Upper 1st Bicuspid)</source>
        <translation>제1 작은어금니 (왼쪽 위)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Premolar (Right Lower Biscupid)</source>
        <translation>제1 작은어금니 (오른쪽 아래)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Premolar (Right Upper 1st Bicuspid)</source>
        <translation>제1 작은어금니 (오른쪽 위)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gallbladder</source>
        <translation>담낭</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Head</source>
        <translation>머리</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heart</source>
        <translation>심장</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hypophysis</source>
        <translation>뇌하수체</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hypothalamus</source>
        <translation>시상하부</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ileum</source>
        <translation>회장</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Immune system</source>
        <translation>면역계</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incisor (Left Lower Central)</source>
        <translation>앞니 (왼쪽 아래 중절치)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incisor (Left Lower Lateral)</source>
        <translation>앞니 (왼쪽 아래 측절치)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incisor (Righ Lower Central)</source>
        <translation>앞니 (오른쪽 아래 중절치)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jaw, Teeth</source>
        <translation>턱, 치아</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jejunum</source>
        <translation>공장</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kapha</source>
        <translation>카파</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kidneys</source>
        <translation>신장</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left eye</source>
        <translation>왼쪽 눈</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left kidney</source>
        <translation>왼쪽 신장</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Liver</source>
        <translation>간</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mammary glands (for women), Respiratory system</source>
        <translation>유선(여성), 호흡계</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mammary glands, Respiratory system</source>
        <translation>유선, 호흡계</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Musculoskeletal system</source>
        <translation>근골격계</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system</source>
        <translation>신경계</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other</source>
        <translation>기타</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pancreas</source>
        <translation>췌장</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pancreas, Spleen</source>
        <translation>췌장, 비장</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pitta</source>
        <translation>피타</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pituitary gland</source>
        <translation>뇌하수체</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prostate</source>
        <translation>전립선</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prostate (for men)</source>
        <translation>전립선(남성)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rectum</source>
        <translation>직장</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiratory system</source>
        <translation>호흡계</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiratory system (left)</source>
        <translation>호흡계 (좌측)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiratory system (right)</source>
        <translation>호흡계 (우측)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right eye</source>
        <translation>오른쪽 눈</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right kidney</source>
        <translation>오른쪽 신장</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sacrum</source>
        <translation>천골</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sacrum, Prostate</source>
        <translation>천골, 전립선</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Incisor (Righ Lower Lateral)</source>
        <translation>제2 앞니 (오른쪽 아래 측절치)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Incisor (Right Upper Lateral)</source>
        <translation>제2 앞니 (오른쪽 위 측절치)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Molar (Left Lower)</source>
        <translation>제2 큰어금니 (왼쪽 아래)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Molar (Left Upper)</source>
        <translation>제2 큰어금니 (왼쪽 위)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Molar (Right Lower)</source>
        <translation>제2 큰어금니 (오른쪽 아래)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Molar (Right Upper)</source>
        <translation>제2 큰어금니 (오른쪽 위)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Premolar (Left Lower Biscupid)</source>
        <translation>제2 작은어금니 (왼쪽 아래)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Premolar (Left Upper 2nd Bicuspid)</source>
        <translation>제2 작은어금니 (왼쪽 위)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Premolar (Right Lower Biscupid)</source>
        <translation>제2 작은어금니 (오른쪽 아래)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Premolar (Right Upper 2nd Bicuspid)</source>
        <translation>제2 작은어금니 (오른쪽 위)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spine - cervical zone</source>
        <translation>척추 - 경추부</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spine - lumbar zone</source>
        <translation>척추 - 요추부</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spine - thorax zone</source>
        <translation>척추 - 흉추부</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spleen</source>
        <translation>비장</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spleen, Pancreas</source>
        <translation>비장, 췌장</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Third Molar (Wisdom Tooth)</source>
        <translation>제3 큰어금니 (사랑니)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thorax zone</source>
        <translation>흉부 영역</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thorax zone (left)</source>
        <translation>흉부 영역 (좌측)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thorax zone (right)</source>
        <translation>흉부 영역 (우측)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Throat, larynx, trachea</source>
        <translation>인후, 후두, 기관</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thyroid gland</source>
        <translation>갑상선</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Urino-genital system</source>
        <translation>비뇨생식계</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Urogenital system</source>
        <translation>비뇨생식계</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Urogenital system (left)</source>
        <translation>비뇨생식계 (좌측)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Urogenital system (right)</source>
        <translation>비뇨생식계 (우측)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vata</source>
        <translation>바타</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Bladder</source>
        <translation>방광의 양</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Gallbladder</source>
        <translation>담낭의 양</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Large intestine</source>
        <translation>대장의 양</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Small intestine</source>
        <translation>소장의 양</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Stomach</source>
        <translation>위의 양</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Triple warmer</source>
        <translation>삼초의 양</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Heart</source>
        <translation>심장의 음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Kidneys</source>
        <translation>신장의 음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Liver</source>
        <translation>간의 음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Lungs</source>
        <translation>폐의 음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Pericardium</source>
        <translation>심포의 음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Spleen</source>
        <translation>비장의 음</translation>
    </message>
</context>
<context>
    <name>OrgansParams</name>
    <message>
        <location filename="../../interpretation/meridiantexts.cpp" line="+14"/>
        <source>Yin of Heart</source>
        <translation>심장의 음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- cardiovascular system&lt;br /&gt;- cerebral cortex&lt;br /&gt;- hypothalamus and hypophysis&lt;br /&gt;- vegetative organs&lt;br /&gt;- perspiration and sense of smell&lt;br /&gt;- highest activity 11-13 h, lowest activity 23-1 h&lt;br /&gt;&lt;!-- sep --&gt;The heart meridian rules the blood and the vessels and is the residence of the mind: it governs consciousness, memory, thinking and sleep, and shows itself in the complexion of the face and in the tongue.&lt;br /&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; palpitations, chest pain, shortness of breath, cold hands, night sweats, restless sleep, dryness of the throat.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; anxiety, excitability, lack of joy, restlessness, difficulty in expressing love and in connecting with others.&lt;br /&gt;In the balanced state the person is calm and joyful, thinks clearly, sleeps well and is open to warm relations with others.</source>
        <translation>오행: 화&lt;br /&gt;관장:&lt;br /&gt;- 심혈관계&lt;br /&gt;- 대뇌 피질&lt;br /&gt;- 시상하부와 뇌하수체&lt;br /&gt;- 자율 기관&lt;br /&gt;- 발한과 후각&lt;br /&gt;- 최고 활동 11-13시, 최저 활동 23-1시&lt;br /&gt;&lt;!-- sep --&gt;심경락은 혈과 혈관을 주관하며 신(神)이 머무는 곳입니다. 의식, 기억, 사고, 수면을 관장하며 얼굴색과 혀에 나타납니다.&lt;br /&gt;&lt;b&gt;신체적 불균형:&lt;/b&gt; 두근거림, 가슴 통증, 숨 가쁨, 차가운 손, 식은땀, 불안한 수면, 목의 건조함.&lt;br /&gt;&lt;b&gt;정서적 불균형:&lt;/b&gt; 불안, 흥분, 기쁨의 부족, 안절부절못함, 사랑을 표현하고 타인과 교감하기 어려움.&lt;br /&gt;균형 상태에서는 차분하고 즐거우며, 명료하게 생각하고, 잘 자며, 타인과 따뜻한 관계에 열려 있습니다.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Yin of Lungs</source>
        <translation>폐의 음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- circulation of liquids and energy&lt;br /&gt;- removal of toxins and mucus via the lungs and the skin&lt;br /&gt;- condition of the skin and hair&lt;br /&gt;- part of the parasympathetic nervous system&lt;br /&gt;- highest activity 3-5 h, lowest activity 15-17 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; cough, frequent colds, shortness of breath, dry or irritated skin, weak voice, sweating at the slightest effort.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; sadness, grief that is held on to, a feeling of emptiness, difficulty in letting go of the past.&lt;br /&gt;In the balanced state breathing is free and deep, the skin is clean and the person accepts changes and losses with composure.</source>
        <translation>오행: 금&lt;br /&gt;관장:&lt;br /&gt;- 체액과 에너지의 순환&lt;br /&gt;- 폐와 피부를 통한 독소와 점액 배출&lt;br /&gt;- 피부와 모발 상태&lt;br /&gt;- 부교감 신경계의 일부&lt;br /&gt;- 최고 활동 3-5시, 최저 활동 15-17시&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;신체적 불균형:&lt;/b&gt; 기침, 잦은 감기, 숨 가쁨, 건조하거나 자극받은 피부, 약한 목소리, 작은 움직임에도 나는 땀.&lt;br /&gt;&lt;b&gt;정서적 불균형:&lt;/b&gt; 슬픔, 떨치지 못한 비탄, 공허감, 과거를 놓아주기 어려움.&lt;br /&gt;균형 상태에서는 호흡이 자유롭고 깊으며, 피부가 깨끗하고, 변화와 상실을 침착하게 받아들입니다.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Yin of Liver</source>
        <translation>간의 음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- metabolism and regeneration&lt;br /&gt;- energy balance of the body&lt;br /&gt;- blood flow and storage of blood&lt;br /&gt;- tendons and ligaments&lt;br /&gt;- part of the eyes and of the subcortical brain&lt;br /&gt;- highest activity 1-3 h, lowest activity 13-15 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; headaches, tension in the muscles and tendons, tired or dry eyes, digestive complaints, irregular cycles, waking at night.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; irritability, anger, impatience, frustration, sudden changes of mood.&lt;br /&gt;In the balanced state the person is flexible, plans and decides with ease and meets obstacles with patience.</source>
        <translation>오행: 목&lt;br /&gt;관장:&lt;br /&gt;- 신진대사와 재생&lt;br /&gt;- 신체의 에너지 균형&lt;br /&gt;- 혈류와 혈액 저장&lt;br /&gt;- 힘줄과 인대&lt;br /&gt;- 눈과 피질하 뇌의 일부&lt;br /&gt;- 최고 활동 1-3시, 최저 활동 13-15시&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;신체적 불균형:&lt;/b&gt; 두통, 근육과 힘줄의 긴장, 피로하거나 건조한 눈, 소화 불편, 불규칙한 주기, 야간 각성.&lt;br /&gt;&lt;b&gt;정서적 불균형:&lt;/b&gt; 과민, 분노, 조급함, 좌절, 급격한 기분 변화.&lt;br /&gt;균형 상태에서는 유연하고, 쉽게 계획하고 결정하며, 장애물을 인내심 있게 대합니다.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Yin of Spleen</source>
        <translation>비장의 음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- digestion and uptake of food&lt;br /&gt;- distribution of the energy of food&lt;br /&gt;- transport of liquids&lt;br /&gt;- blood and muscles&lt;br /&gt;- anabolic hormones&lt;br /&gt;- highest activity 9-11 h, lowest activity 21-23 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; bloating, poor appetite or craving for sweets, loose stools, heaviness of the limbs, tiredness after meals, swelling.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; worry, brooding, overthinking, a tendency to care for others and forget oneself.&lt;br /&gt;In the balanced state digestion is good, the muscles are firm and the person thinks practically and feels centred.</source>
        <translation>오행: 토&lt;br /&gt;관장:&lt;br /&gt;- 음식의 소화와 흡수&lt;br /&gt;- 음식 에너지의 분배&lt;br /&gt;- 체액 운반&lt;br /&gt;- 혈액과 근육&lt;br /&gt;- 동화 호르몬&lt;br /&gt;- 최고 활동 9-11시, 최저 활동 21-23시&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;신체적 불균형:&lt;/b&gt; 복부 팽만, 식욕 부진 또는 단 음식에 대한 갈망, 묽은 변, 팔다리의 무거움, 식후 피로, 부종.&lt;br /&gt;&lt;b&gt;정서적 불균형:&lt;/b&gt; 걱정, 근심, 지나친 생각, 자신을 잊고 남을 돌보는 경향.&lt;br /&gt;균형 상태에서는 소화가 잘되고 근육이 단단하며, 실용적으로 생각하고 중심이 잡혀 있다고 느낍니다.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Yin of Kidneys</source>
        <translation>신장의 음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- urogenital functions&lt;br /&gt;- bones and nerve tissue&lt;br /&gt;- reproduction&lt;br /&gt;- the left meridian is linked more with the water balance, the right one more with the hormonal functions&lt;br /&gt;- highest activity 17-19 h, lowest activity 5-7 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; pain in the lower back and knees, frequent urination, cold feet, ringing in the ears, early tiredness, brittle bones.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; fear, insecurity, lack of will power, a feeling of being exhausted.&lt;br /&gt;In the balanced state the person has stamina and will power, feels secure and keeps a good reserve of energy.</source>
        <translation>오행: 수&lt;br /&gt;관장:&lt;br /&gt;- 비뇨생식 기능&lt;br /&gt;- 뼈와 신경 조직&lt;br /&gt;- 생식&lt;br /&gt;- 왼쪽 경락은 수분 균형과, 오른쪽 경락은 호르몬 기능과 더 관련됩니다&lt;br /&gt;- 최고 활동 17-19시, 최저 활동 5-7시&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;신체적 불균형:&lt;/b&gt; 허리와 무릎 통증, 잦은 소변, 차가운 발, 이명, 쉽게 오는 피로, 약한 뼈.&lt;br /&gt;&lt;b&gt;정서적 불균형:&lt;/b&gt; 두려움, 불안정, 의지력 부족, 소진된 느낌.&lt;br /&gt;균형 상태에서는 지구력과 의지력이 있고, 안정감을 느끼며, 충분한 에너지 예비력을 유지합니다.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Yin of Pericardium</source>
        <translation>심포의 음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- regulation of the cardiovascular system&lt;br /&gt;- anabolic processes&lt;br /&gt;- condition of the vessels&lt;br /&gt;- highest activity 19-21 h, lowest activity 7-9 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; pressure in the chest, irregular heartbeat, fluctuating blood pressure, hot palms, poor circulation.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; vulnerability, closing oneself off from others, difficulty in trusting, emotional over-reaction.&lt;br /&gt;In the balanced state the person protects the heart without closing it and keeps healthy borders in relations.</source>
        <translation>오행: 화&lt;br /&gt;관장:&lt;br /&gt;- 심혈관계 조절&lt;br /&gt;- 동화 과정&lt;br /&gt;- 혈관 상태&lt;br /&gt;- 최고 활동 19-21시, 최저 활동 7-9시&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;신체적 불균형:&lt;/b&gt; 가슴 압박감, 불규칙한 심장 박동, 변동하는 혈압, 뜨거운 손바닥, 혈액 순환 불량.&lt;br /&gt;&lt;b&gt;정서적 불균형:&lt;/b&gt; 상처받기 쉬움, 타인에게 마음을 닫음, 신뢰하기 어려움, 과도한 감정 반응.&lt;br /&gt;균형 상태에서는 마음을 닫지 않으면서 심장을 보호하고, 관계에서 건강한 경계를 유지합니다.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Yang of Small intestine</source>
        <translation>소장의 양</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- digestion in the duodenum and the small bowel&lt;br /&gt;- absorption of water&lt;br /&gt;- part of the sympathetic nervous system&lt;br /&gt;- highest activity 13-15 h, lowest activity 1-3 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; abdominal pain, poor absorption of food, tension in the neck and shoulders, hearing complaints.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; confusion, difficulty in telling the important from the unimportant, indecision.&lt;br /&gt;In the balanced state the person judges clearly, sorts impressions well and takes from food and experience what is useful.</source>
        <translation>오행: 화&lt;br /&gt;관장:&lt;br /&gt;- 십이지장과 소장의 소화&lt;br /&gt;- 수분 흡수&lt;br /&gt;- 교감 신경계의 일부&lt;br /&gt;- 최고 활동 13-15시, 최저 활동 1-3시&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;신체적 불균형:&lt;/b&gt; 복통, 음식 흡수 불량, 목과 어깨의 긴장, 청각 불편.&lt;br /&gt;&lt;b&gt;정서적 불균형:&lt;/b&gt; 혼란, 중요한 것과 중요하지 않은 것을 구분하기 어려움, 우유부단.&lt;br /&gt;균형 상태에서는 명확하게 판단하고, 인상을 잘 정리하며, 음식과 경험에서 유용한 것을 취합니다.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Yang of Large intestine</source>
        <translation>대장의 양</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- elimination of wastes and mucus&lt;br /&gt;- a part in the work of the urogenital system&lt;br /&gt;- highest activity 5-7 h, lowest activity 17-19 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; constipation or diarrhoea, bloating, skin rashes, toothache, pain in the shoulders and arms.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; holding on to things, people and old habits, rigidity, a critical attitude.</source>
        <translation>오행: 금&lt;br /&gt;관장:&lt;br /&gt;- 노폐물과 점액 배출&lt;br /&gt;- 비뇨생식계 작용의 일부&lt;br /&gt;- 최고 활동 5-7시, 최저 활동 17-19시&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;신체적 불균형:&lt;/b&gt; 변비 또는 설사, 복부 팽만, 피부 발진, 치통, 어깨와 팔의 통증.&lt;br /&gt;&lt;b&gt;정서적 불균형:&lt;/b&gt; 물건, 사람, 오래된 습관에 대한 집착, 경직성, 비판적 태도.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Yang of Gallbladder</source>
        <translation>담낭의 양</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- functions of the gallbladder&lt;br /&gt;- part of the subcortical brain&lt;br /&gt;- highest activity 23-1 h, lowest activity 11-13 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; headaches at the temples, bitter taste in the mouth, poor digestion of fat, stiffness of the hips and sides.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; indecision, resentment, lack of courage to act.&lt;br /&gt;In the balanced state the person decides quickly and acts with courage and good judgement.</source>
        <translation>오행: 목&lt;br /&gt;관장:&lt;br /&gt;- 담낭 기능&lt;br /&gt;- 피질하 뇌의 일부&lt;br /&gt;- 최고 활동 23-1시, 최저 활동 11-13시&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;신체적 불균형:&lt;/b&gt; 관자놀이 두통, 입안의 쓴맛, 지방 소화 불량, 엉덩이와 옆구리의 뻣뻣함.&lt;br /&gt;&lt;b&gt;정서적 불균형:&lt;/b&gt; 우유부단, 원망, 행동할 용기 부족.&lt;br /&gt;균형 상태에서는 빠르게 결정하고 용기와 올바른 판단으로 행동합니다.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Yang of Stomach</source>
        <translation>위의 양</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- functions of the stomach&lt;br /&gt;- metabolism of the connective tissue&lt;br /&gt;- highest activity 7-9 h, lowest activity 19-21 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; heartburn, nausea, belching, excessive or poor appetite, pain in the upper abdomen.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; worry, nervousness, dissatisfaction, a need for comfort from food.&lt;br /&gt;In the balanced state digestion is regular and the person feels nourished and content.</source>
        <translation>오행: 토&lt;br /&gt;관장:&lt;br /&gt;- 위 기능&lt;br /&gt;- 결합 조직의 대사&lt;br /&gt;- 최고 활동 7-9시, 최저 활동 19-21시&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;신체적 불균형:&lt;/b&gt; 속쓰림, 메스꺼움, 트림, 과도하거나 부족한 식욕, 상복부 통증.&lt;br /&gt;&lt;b&gt;정서적 불균형:&lt;/b&gt; 걱정, 신경과민, 불만족, 음식으로 위안을 얻으려는 욕구.&lt;br /&gt;균형 상태에서는 소화가 규칙적이며 영양이 충분하고 만족스럽다고 느낍니다.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Yang of Triple warmer</source>
        <translation>삼초의 양</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- retrieval and distribution of energy&lt;br /&gt;- catabolic processes&lt;br /&gt;- the hormonal system&lt;br /&gt;- highest activity 21-23 h, lowest activity 9-11 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; disturbed regulation of body temperature, swelling, hormonal fluctuations, weak immunity, ear complaints.&lt;br /&gt;In the balanced state the upper, middle and lower parts of the body work together and warmth and liquids are distributed evenly.</source>
        <translation>오행: 화&lt;br /&gt;관장:&lt;br /&gt;- 에너지의 회수와 분배&lt;br /&gt;- 이화 과정&lt;br /&gt;- 호르몬계&lt;br /&gt;- 최고 활동 21-23시, 최저 활동 9-11시&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;신체적 불균형:&lt;/b&gt; 체온 조절 장애, 부종, 호르몬 변동, 약한 면역력, 귀 불편.&lt;br /&gt;균형 상태에서는 상초, 중초, 하초가 함께 작동하며 온기와 체액이 고르게 분배됩니다.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Yang of Bladder</source>
        <translation>방광의 양</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- work together with the kidneys&lt;br /&gt;- highest activity 3pm to 5pm&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; frequent or painful urination, back pain along the spine, stiffness of the neck, headaches at the back of the head.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; restlessness, jealousy, holding on to old grudges, fear of the future.&lt;br /&gt;In the balanced state the person is at ease, adapts to change and keeps a steady flow of energy through the day.</source>
        <translation>오행: 수&lt;br /&gt;관장:&lt;br /&gt;- 신장과의 협동 작용&lt;br /&gt;- 최고 활동 오후 3시~5시&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;신체적 불균형:&lt;/b&gt; 잦거나 통증이 있는 소변, 척추를 따라 나타나는 요통, 목의 뻣뻣함, 뒷머리 두통.&lt;br /&gt;&lt;b&gt;정서적 불균형:&lt;/b&gt; 안절부절못함, 질투, 오래된 원한에 대한 집착, 미래에 대한 두려움.&lt;br /&gt;균형 상태에서는 편안하고, 변화에 적응하며, 하루 종일 꾸준한 에너지 흐름을 유지합니다.</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <location filename="../../reports/pageoptionsdialog.ui" line="+14"/>
        <source>Page setup</source>
        <translation>페이지 설정</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Common</source>
        <translation>일반</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Format</source>
        <translation>형식</translation>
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
        <translation>페이지 크기</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Margins</source>
        <translation>여백</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+215"/>
        <location line="+252"/>
        <location line="+194"/>
        <source>Left</source>
        <translation>왼쪽</translation>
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
        <translation>위쪽</translation>
    </message>
    <message>
        <location line="-110"/>
        <location line="+172"/>
        <location line="+252"/>
        <location line="+194"/>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <location line="-588"/>
        <location line="+90"/>
        <source>Bottom</source>
        <translation>아래쪽</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>Page numbers</source>
        <translation>페이지 번호</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Show page numbers</source>
        <translation>페이지 번호 표시</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Vertical position</source>
        <translation>세로 위치</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Horizontal position</source>
        <translation>가로 위치</translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+252"/>
        <location line="+194"/>
        <source>Center</source>
        <translation>가운데</translation>
    </message>
    <message>
        <location line="-429"/>
        <source>Font size</source>
        <translation>글꼴 크기</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Header and footer</source>
        <translation>머리글 및 바닥글</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Header</source>
        <translation>머리글</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+194"/>
        <source>Picture</source>
        <translation>이미지</translation>
    </message>
    <message>
        <location line="-162"/>
        <location line="+194"/>
        <source>Load</source>
        <translation>불러오기</translation>
    </message>
    <message>
        <location line="-184"/>
        <location line="+194"/>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <location line="-187"/>
        <location line="+227"/>
        <source>Height</source>
        <translation>높이</translation>
    </message>
    <message>
        <location line="-194"/>
        <location line="+161"/>
        <source>Width</source>
        <translation>너비</translation>
    </message>
    <message>
        <location line="-128"/>
        <location line="+194"/>
        <source>Position</source>
        <translation>위치</translation>
    </message>
    <message>
        <location line="-139"/>
        <source>Footer</source>
        <translation>바닥글</translation>
    </message>
    <message>
        <location filename="../../reports/pageoptionsdialog.cpp" line="+73"/>
        <source>Empty</source>
        <translation>비어 있음</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1x%2 mm (%3x%4 인치)</translation>
    </message>
    <message>
        <location line="+147"/>
        <source>%1 inches</source>
        <translation>%1 인치</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Select an image</source>
        <translation>이미지 선택</translation>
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
        <translation>손가락</translation>
    </message>
    <message>
        <location line="-173"/>
        <location line="+212"/>
        <location line="+3"/>
        <source>Show original image</source>
        <translation>원본 이미지 표시</translation>
    </message>
    <message>
        <location line="-189"/>
        <location line="+201"/>
        <location line="+3"/>
        <source>Energy palette</source>
        <translation>에너지 팔레트</translation>
    </message>
    <message>
        <location line="-178"/>
        <location line="+190"/>
        <location line="+3"/>
        <source>Contrast palette</source>
        <translation>대비 팔레트</translation>
    </message>
    <message>
        <location line="-164"/>
        <location line="+56"/>
        <location filename="../../windows/detail/parameterswindow.cpp" line="+159"/>
        <location line="+8"/>
        <source>Save as picture</source>
        <translation>이미지로 저장</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Energy Scan Analysis</source>
        <translation>에너지 스캔 분석</translation>
    </message>
    <message>
        <location line="+58"/>
        <location line="+3"/>
        <source>Parameters</source>
        <translation>매개변수</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+3"/>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <location filename="../../windows/detail/parameterswindow.cpp" line="-16"/>
        <source>(parameters)</source>
        <translation>(매개변수)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>PNG files (*.png)</source>
        <translation>PNG 파일 (*.png)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file %1 could not be written.</source>
        <translation>%1 파일을 쓸 수 없습니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>(energy scan analysis)</source>
        <translation>(에너지 스캔 분석)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>(fingers)</source>
        <translation>(손가락)</translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <location filename="../../windows/detail/paramsexportdialog.ui" line="+14"/>
        <location filename="../../windows/detail/paramsexportdialog.cpp" line="+69"/>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Parameters</source>
        <translation>매개변수</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lifestyle</source>
        <translation>생활 습관</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Chakras</source>
        <translation>차크라</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Doshas</source>
        <translation>도샤</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Vertebrae</source>
        <translation>척추</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Teeth</source>
        <translation>치아</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Enneagram</source>
        <translation>에니어그램</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Yin Yang</source>
        <translation>음양</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Organs and systems</source>
        <translation>장기 및 시스템</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Fingers and sectors</source>
        <translation>손가락 및 섹터</translation>
    </message>
    <message>
        <location filename="../../windows/detail/paramsexportdialog.cpp" line="+0"/>
        <source>Please check at least one option</source>
        <translation>옵션을 하나 이상 선택하세요</translation>
    </message>
</context>
<context>
    <name>ParamsReport</name>
    <message>
        <location filename="../../reports/paramsreport.cpp" line="+80"/>
        <source>Parameters</source>
        <translation>매개변수</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Doshas</source>
        <translation>도샤</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Yin Yang</source>
        <translation>음양</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Organs and systems</source>
        <translation>장기 및 시스템</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fingers and sectors</source>
        <translation>손가락 및 섹터</translation>
    </message>
</context>
<context>
    <name>Products2Report</name>
    <message>
        <source>Recommended products</source>
        <translation>추천 제품</translation>
    </message>
    <message>
        <location filename="../../reports/products2report.cpp" line="+254"/>
        <source>List empty</source>
        <translation>목록이 비어 있음</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <location filename="../../updater/src/progressdialog.cpp" line="+31"/>
        <source>Updater</source>
        <translation>업데이터</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <location filename="../../windows/viewer/propertiesdialog.ui" line="+14"/>
        <location filename="../../windows/viewer/propertiesdialog.cpp" line="+44"/>
        <source>Properties</source>
        <translation>속성</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;파일 이름&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;이름&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;성별&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;생년월일&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;생성&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;수정&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;일반&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;사용자 정보&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;메모 추가&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Male</source>
        <translation>남성</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Female</source>
        <translation>여성</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/propertiesdialog.cpp" line="+0"/>
        <source>Please enter name</source>
        <translation>이름을 입력하세요</translation>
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
        <translation>디스크 여유 공간이 부족합니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>%1에 추가 여유 공간이 필요합니다. 오래되었거나 불필요한 파일을 삭제하여 디스크 공간을 확보하세요.

여유 공간 %2 (%3)</translation>
    </message>
    <message>
        <location filename="../../app/windowhelpers.cpp" line="-115"/>
        <source>CSV files (*.csv)</source>
        <translation>CSV 파일 (*.csv)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Excel files (*.xlsx)</source>
        <translation>Excel 파일 (*.xlsx)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export to CSV</source>
        <translation>CSV로 내보내기</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The table could not be written to the chosen file.</source>
        <translation>선택한 파일에 표를 쓸 수 없습니다.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The file %1 could not be written.</source>
        <translation>%1 파일을 쓸 수 없습니다.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Save as PDF</source>
        <translation>PDF로 저장</translation>
    </message>
    <message>
        <source>No web browser could be started. The address is:</source>
        <translation>웹 브라우저를 시작할 수 없습니다. 주소:</translation>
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
        <translation>바이트</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <location filename="../../app/appengine.cpp" line="-225"/>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date Modified</source>
        <translation>수정한 날짜</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>종류</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>컴퓨터</translation>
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
        <translation>오류</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <location filename="../../app/appengine.cpp" line="+8"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard</source>
        <translation>버리기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Yes</source>
        <translation>예(&amp;Y)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;No</source>
        <translation>아니요(&amp;N)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abort</source>
        <translation>중단</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ignore</source>
        <translation>무시</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore Defaults</source>
        <translation>기본값 복원</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <location filename="../../widgets/customprintpreviewdialog.cpp" line="-70"/>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>긴 쪽으로 제본</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>짧은 쪽으로 제본</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>쪽</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>양면 인쇄</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <location filename="../../widgets/quickinfowidget.cpp" line="+19"/>
        <source>Description</source>
        <translation>설명</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <location filename="../../widgets/rcolorpicker.cpp" line="+17"/>
        <source>Select...</source>
        <translation>선택...</translation>
    </message>
</context>
<context>
    <name>RColorPickerPopup</name>
    <message>
        <location filename="../../widgets/rcolorpickerpopup.cpp" line="+66"/>
        <source>Standard</source>
        <translation>표준</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>More...</source>
        <translation>더 보기...</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <location filename="../../calibration/remotedevicetuner.cpp" line="+74"/>
        <source>Device connected</source>
        <translation>장치가 연결되었습니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Device disconnected</source>
        <translation>장치 연결이 해제되었습니다</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Connecting to host</source>
        <translation>호스트에 연결 중</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Remote connection established</source>
        <translation>원격 연결이 설정되었습니다</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remote connection closed</source>
        <translation>원격 연결이 종료되었습니다</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Connection error: %1</source>
        <translation>연결 오류: %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Read bytes... %1</source>
        <translation>바이트 읽는 중... %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Write bytes... %1</source>
        <translation>바이트 쓰는 중... %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Set image process parameters...</source>
        <translation>이미지 처리 매개변수 설정 중...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Image process parameters refused</source>
        <translation>이미지 처리 매개변수가 거부되었습니다</translation>
    </message>
    <message>
        <source>The tuning relay cannot be reached. The program keeps trying, less and less often.</source>
        <translation>조정 중계 서버에 연결할 수 없습니다. 프로그램은 점점 간격을 늘리며 계속 시도합니다.</translation>
    </message>
</context>
<context>
    <name>Report names</name>
    <message>
        <location filename="../../reports/energyfullreport.cpp" line="-76"/>
        <source>energy_full.html</source>
        <translation>energy_full_ko.html</translation>
    </message>
    <message>
        <location filename="../../reports/energycomparereport.cpp" line="+18"/>
        <source>energy_compare.html</source>
        <translation>energy_compare_ko.html</translation>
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
        <translation>이미지 너비</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image height</source>
        <translation>이미지 높이</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Keep ratio</source>
        <translation>비율 유지</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Resize image</source>
        <translation>이미지 크기 조정</translation>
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
        <translation>R</translation>
    </message>
</context>
<context>
    <name>RPCWorker</name>
    <message>
        <location filename="../../cloud/rpcworker.cpp" line="+70"/>
        <source>The service is busy, try again in a moment.</source>
        <translation>서비스가 사용 중입니다. 잠시 후 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <location filename="../../scan/scanner.cpp" line="+44"/>
        <source>Every 1 second</source>
        <translation>매초</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 2 seconds</source>
        <translation>2초마다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 3 seconds</source>
        <translation>3초마다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 4 seconds</source>
        <translation>4초마다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 5 seconds</source>
        <translation>5초마다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 10 seconds</source>
        <translation>10초마다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 20 seconds</source>
        <translation>20초마다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 30 seconds</source>
        <translation>30초마다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 60 seconds</source>
        <translation>60초마다</translation>
    </message>
    <message>
        <location line="+425"/>
        <source>Can&apos;t create experiment on server, please contact administrator.</source>
        <translation>서버에 스캔을 만들 수 없습니다. 관리자에게 문의하세요.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please check internet connection.</source>
        <translation>인터넷 연결을 확인하세요.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid login or password. Please try again.</source>
        <translation>로그인 ID 또는 비밀번호가 잘못되었습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Incorrect password, please try again.</source>
        <translation>비밀번호가 올바르지 않습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Access denied.</source>
        <translation>액세스가 거부되었습니다.</translation>
    </message>
    <message>
        <location line="+156"/>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>서버 연결 오류입니다.
인터넷 연결을 확인하세요.</translation>
    </message>
    <message>
        <location line="+356"/>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Dynamic</source>
        <translation>동적</translation>
    </message>
    <message>
        <location line="+119"/>
        <source>End</source>
        <translation>끝</translation>
    </message>
    <message>
        <source>The finger picture could not be saved on this computer. Please free some disk space and scan the finger again.</source>
        <translation>이 컴퓨터에 손가락 이미지를 저장할 수 없습니다. 디스크 공간을 확보한 후 손가락을 다시 스캔하십시오.</translation>
    </message>
    <message>
        <source>The video of this scan could not be written and is not kept.</source>
        <translation>이 스캔의 동영상을 기록할 수 없어 보관되지 않습니다.</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <location filename="../../calibration/selectdevicedialog.ui" line="+14"/>
        <source>Select device</source>
        <translation>장치 선택</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Select from list:</source>
        <translation>목록에서 선택:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Device type</source>
        <translation>장치 유형</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Device name</source>
        <translation>장치 이름</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <location filename="../../calibration/selectdevicedialog.cpp" line="+53"/>
        <location line="+34"/>
        <source>Selected device:
%1 (%2)</source>
        <translation>선택한 장치:
%1 (%2)</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Please select suitable device</source>
        <translation>적합한 장치를 선택하세요</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <location filename="../../app/selectdirdialog.cpp" line="+50"/>
        <source>New folder</source>
        <translation>새 폴더</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Enter folder name</source>
        <translation>폴더 이름을 입력하세요</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Please select valid directory</source>
        <translation>유효한 폴더를 선택하세요</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <location filename="../../mainwindow/settingsdialog.ui" line="+14"/>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Theme</source>
        <translation>테마</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Light</source>
        <translation>밝은 테마</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Dark</source>
        <translation>어두운 테마</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Large toolbar icons</source>
        <translation>큰 도구 모음 아이콘</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+24"/>
        <source>Chakras</source>
        <translation>차크라</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Nervous centers</source>
        <translation>신경 중추</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Colored view</source>
        <translation>컬러 보기</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Simple view</source>
        <translation>간단히 보기</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Plots</source>
        <translation>플롯</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Colors</source>
        <translation>색</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Plot parameters</source>
        <translation>플롯 매개변수</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Font size</source>
        <translation>글꼴 크기</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Graduation</source>
        <translation>눈금</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Precission</source>
        <translation>정밀도</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Show seconds</source>
        <translation>초 표시</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Show points</source>
        <translation>포인트 표시</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Main tabs</source>
        <translation>기본 탭</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Compare tabs</source>
        <translation>비교 탭</translation>
    </message>
    <message>
        <location filename="../../mainwindow/settingsdialog.cpp" line="+23"/>
        <source>Labels color</source>
        <translation>레이블 색</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Selected color</source>
        <translation>선택 색</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <location filename="../../cloud/sharebutton.cpp" line="+37"/>
        <source>Share picture</source>
        <translation>이미지 공유</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Link</source>
        <translation>링크</translation>
    </message>
</context>
<context>
    <name>ShareHelper</name>
    <message>
        <location filename="../../cloud/sharehelper.cpp" line="+79"/>
        <source>Please enter email address</source>
        <translation>이메일 주소를 입력하세요</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter recipient email address.</source>
        <translation>받는 사람 이메일 주소를 입력하세요.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid email address.</source>
        <translation>잘못된 이메일 주소입니다.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Error sharing.</source>
        <translation>공유 중 오류가 발생했습니다.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Message sent.</source>
        <translation>메시지를 보냈습니다.</translation>
    </message>
</context>
<context>
    <name>ShareLinkDialog</name>
    <message>
        <location filename="../../cloud/sharelinkdialog.ui" line="+14"/>
        <source>Dialog</source>
        <translation>대화 상자</translation>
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
        <translation>저장</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../../windows/detail/singleexperimentwindow.cpp" line="+82"/>
        <source>Info</source>
        <translation>정보</translation>
    </message>
    <message>
        <location filename="../../windows/detail/singleexperimentwindow.cpp" line="+1"/>
        <source>The file %1 could not be written.</source>
        <translation>%1 파일을 쓸 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <location filename="../../widgets/smalltexteditorwidget.ui" line="+14"/>
        <source>Small Editor Form</source>
        <translation>작은 편집기 양식</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Bold</source>
        <translation>굵게</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Italic</source>
        <translation>기울임꼴</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align left</source>
        <translation>왼쪽 정렬</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align center</source>
        <translation>가운데 정렬</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align right</source>
        <translation>오른쪽 정렬</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Font color</source>
        <translation>글꼴 색</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Background</source>
        <translation>배경</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Font</source>
        <translation>글꼴</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select font</source>
        <translation>글꼴 선택</translation>
    </message>
</context>
<context>
    <name>SphereDialog</name>
    <message>
        <location filename="../../windows/viewer/spheredialog.ui" line="+14"/>
        <source>Lifestyle</source>
        <translation>생활 습관</translation>
    </message>
</context>
<context>
    <name>TZReport</name>
    <message>
        <location filename="../../reports/tzreport.cpp" line="+30"/>
        <source>List empty</source>
        <translation>목록이 비어 있음</translation>
    </message>
</context>
<context>
    <name>TeethWidget</name>
    <message>
        <location filename="../../pictures/teethwidget.cpp" line="+55"/>
        <source>Upper</source>
        <translation>상한</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lower</source>
        <translation>하한</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <location filename="../../windows/comparison/trackerwidget.cpp" line="+103"/>
        <source>Birthday</source>
        <translation>생년월일</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Date range:</source>
        <translation>날짜 범위:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Parameter</source>
        <translation>매개변수</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+60"/>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
    <message>
        <location line="-59"/>
        <location line="+60"/>
        <source>Stress</source>
        <translation>스트레스</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>Autoscale</source>
        <translation>자동 배율</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Biorhythms</source>
        <translation>바이오리듬</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Physical cycle</source>
        <translation>신체 주기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emotional cycle</source>
        <translation>감정 주기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intellectual cycle</source>
        <translation>지성 주기</translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <location filename="../../calibration/tunedevicedialog.cpp" line="+19"/>
        <source>Tune device</source>
        <translation>장치 조정</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <location filename="../../cloud/items/uploadmodel.cpp" line="+32"/>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>Not uploaded</source>
        <translation>업로드 안 됨</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uploaded</source>
        <translation>업로드됨</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uploading...</source>
        <translation>업로드 중...</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <location filename="../../cloud/uploadtablewidget.cpp" line="+90"/>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <location filename="../../cloud/uploadwidget.ui" line="+14"/>
        <source>Offline experiments</source>
        <translation>오프라인 스캔</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Upload</source>
        <translation>업로드</translation>
    </message>
    <message>
        <location filename="../../cloud/uploadwidget.cpp" line="+122"/>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>서버 연결 오류입니다. 인터넷 연결을 확인하세요.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Error saving file %1</source>
        <translation>%1 파일 저장 중 오류가 발생했습니다</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Question</source>
        <translation>질문</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete experiment?</source>
        <translation>스캔을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error loading file %1</source>
        <translation>%1 파일 로드 중 오류가 발생했습니다</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid login or password. Please try again.</source>
        <translation>로그인 ID 또는 비밀번호가 잘못되었습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Incorrect password, please try again.</source>
        <translation>비밀번호가 올바르지 않습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>스캔 데이터가 잘못되어 계산할 수 없습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Access denied.</source>
        <translation>액세스가 거부되었습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please check internet connection.</source>
        <translation>인터넷 연결을 확인하세요.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The pictures of %1 could not be stored on this computer. Please free some disk space and try again.</source>
        <translation>이 컴퓨터에 %1의 이미지를 저장할 수 없습니다. 디스크 공간을 확보한 후 다시 시도하십시오.</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <location filename="../../cloud/userdata.cpp" line="+22"/>
        <source>Analysis</source>
        <translation>분석</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy Scan Analysis</source>
        <translation>에너지 스캔 분석</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vertebrae</source>
        <translation>척추</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full scan</source>
        <translation>전체 스캔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stress test</source>
        <translation>스트레스 테스트</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One finger</source>
        <translation>한 손가락</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Environment</source>
        <translation>환경</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dynamic</source>
        <translation>동적</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Images</source>
        <translation>이미지</translation>
    </message>
</context>
<context>
    <name>VDFDocumentModel</name>
    <message>
        <location filename="../../document/vdfdocumentmodel.cpp" line="+17"/>
        <location line="+80"/>
        <source>Parameter</source>
        <translation>매개변수</translation>
    </message>
    <message>
        <location line="-80"/>
        <location line="+82"/>
        <source>Value</source>
        <translation>값</translation>
    </message>
</context>
<context>
    <name>VertebrasWidget</name>
    <message>
        <location filename="../../pictures/vertebraswidget.cpp" line="+25"/>
        <source>Overall</source>
        <translation>전체</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <location filename="../../scan/videolistwindow.ui" line="+9"/>
        <source>Videos</source>
        <translation>동영상</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export frames</source>
        <translation>프레임 내보내기</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <location filename="../../scan/videolistwindow.cpp" line="+59"/>
        <source>Please wait while exporting frames</source>
        <translation>프레임을 내보내는 동안 기다려 주세요</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+22"/>
        <source>Select a directory to save the video</source>
        <translation>동영상을 저장할 폴더를 선택하세요</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>These videos could not be saved to %1:
%2</source>
        <translation>다음 동영상을 %1에 저장할 수 없습니다:
%2</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>‘%1’ 파일의 프레임 내보내기 중 오류가 발생했습니다</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Question</source>
        <translation>질문</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete file?</source>
        <translation>파일을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>전체 파일 수: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>여유 공간: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <location filename="../../windows/viewer/viewexpwidget.ui" line="+83"/>
        <location filename="../../windows/viewer/viewexpwidget.cpp" line="+306"/>
        <source>Full screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/viewexpwidget.cpp" line="-137"/>
        <location line="+11"/>
        <source>Save As</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>%1 files (*.vdf);;All Files (*)</source>
        <translation>%1 파일 (*.vdf);;모든 파일 (*)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The file %1 could not be written.</source>
        <translation>%1 파일을 쓸 수 없습니다.</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <location filename="../../windows/detail/viewfingerwindow.ui" line="+14"/>
        <source>View finger</source>
        <translation>손가락 보기</translation>
    </message>
    <message>
        <location line="+109"/>
        <location line="+3"/>
        <source>Copy to clipboard</source>
        <translation>클립보드에 복사</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+3"/>
        <source>Save as picture</source>
        <translation>이미지로 저장</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+3"/>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <location line="+59"/>
        <location line="+1116"/>
        <location line="+3"/>
        <source>Show original image</source>
        <translation>원본 이미지 표시</translation>
    </message>
    <message>
        <location line="-1097"/>
        <location line="+1111"/>
        <location line="+3"/>
        <source>Energy palette</source>
        <translation>에너지 팔레트</translation>
    </message>
    <message>
        <location line="-1092"/>
        <location line="+1106"/>
        <location line="+3"/>
        <source>Contrast palette</source>
        <translation>대비 팔레트</translation>
    </message>
    <message>
        <location line="-1078"/>
        <location line="+3"/>
        <source>Show sectors</source>
        <translation>섹터 표시</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+3"/>
        <source>Show contours</source>
        <translation>윤곽선 표시</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Parameters</source>
        <translation>매개변수</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Image size</source>
        <translation>이미지 크기</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Ellipse dimensions</source>
        <translation>타원 크기</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner circle radius</source>
        <translation>내부 원 반지름</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Area</source>
        <translation>면적</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../../windows/detail/viewfingerwindow.cpp" line="+627"/>
        <source>Area (C)</source>
        <translation>면적 (C)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>에너지 (C), ×10&lt;sup&gt;-2&lt;/sup&gt; 줄</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Average glow intensity</source>
        <translation>평균 발광 강도</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner noise</source>
        <translation>내부 노이즈</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner noise, %</source>
        <translation>내부 노이즈, %</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner contour length</source>
        <translation>내부 윤곽선 길이</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner contour radius</source>
        <translation>내부 윤곽선 반지름</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Outer contour length</source>
        <translation>외부 윤곽선 길이</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Outer contour radius</source>
        <translation>외부 윤곽선 반지름</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Entropy coefficient</source>
        <translation>엔트로피 계수</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Form coefficient</source>
        <translation>형태 계수</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Spectrum parameters</source>
        <translation>스펙트럼 매개변수</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Maximum intensity</source>
        <translation>최대 강도</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Minimum intensity:</source>
        <translation>최소 강도:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Mean intensity:</source>
        <translation>평균 강도:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Peak intensity:</source>
        <translation>피크 강도:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Spectrum width:</source>
        <translation>스펙트럼 폭:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Histogram position</source>
        <translation>히스토그램 위치</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Intensity:</source>
        <translation>강도:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Pixel count:</source>
        <translation>픽셀 수:</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <location line="+49"/>
        <location line="+264"/>
        <source>Device</source>
        <translation>장치</translation>
    </message>
    <message>
        <location line="-244"/>
        <source>Chip ID</source>
        <translation>칩 ID</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Black level</source>
        <translation>블랙 레벨</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Gain</source>
        <translation>게인</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Discharge energy</source>
        <translation>방전 에너지</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Frequency</source>
        <translation>주파수</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Power level</source>
        <translation>전력 레벨</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Delay</source>
        <translation>지연</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Advance</source>
        <translation>선행</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+3"/>
        <source>Main</source>
        <translation>기본</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+3"/>
        <source>Spectrum</source>
        <translation>스펙트럼</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+3"/>
        <source>Isoline</source>
        <translation>등치선</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+3"/>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Device information</source>
        <translation>장치 정보</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>All sectors</source>
        <translation>모든 섹터</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Whole image</source>
        <translation>전체 이미지</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <location line="+102"/>
        <location line="+1"/>
        <source>No</source>
        <translation>없음</translation>
    </message>
    <message>
        <location line="+63"/>
        <location line="+12"/>
        <source>Save finger picture</source>
        <translation>손가락 이미지 저장</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>PNG files (*.png)</source>
        <translation>PNG 파일 (*.png)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The file %1 could not be written.</source>
        <translation>%1 파일을 쓸 수 없습니다.</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;면적&lt;/b&gt; - 피사체가 생성한 광양자의 양(컴퓨터 단위: 픽셀).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or Tessagram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;면적 (C)&lt;/b&gt; - 테사그램 발광 면적과 보정 실린더 발광 면적의 비율(섹터 또는 전체 이미지).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of Tessagram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;정규화 면적 &lt;/b&gt;- 테사그램 면적과 내부 타원 면적의 비율.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;강도&lt;/b&gt; - 컴퓨터 단위로 나타낸 광 방출의 평균 에너지.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the Tessagram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;내부 노이즈&lt;/b&gt; - 테사그램 내부 윤곽선 안의 빛의 양으로, 생체 활동의 특성을 나타냅니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;에너지&lt;/b&gt; - 10&lt;sup&gt;-2&lt;/sup&gt; 줄 단위의 빛 에너지.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;에너지 (C)&lt;/b&gt; - 섹터의 각도 크기로 보정한 에너지.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of Tessagram external contour to the internal contour.</source>
        <translation>&lt;b&gt;EC (엔트로피 계수)&lt;/b&gt; - 테사그램 외부 윤곽선과 내부 윤곽선의 비율.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the Tessagram external contour and S is the Tessagram area.</source>
        <translation>&lt;b&gt;FC (형태 계수)&lt;/b&gt; - FC = aL&lt;sup&gt;2&lt;/sup&gt;/S 공식으로 계산하며, L은 테사그램 외부 윤곽선의 길이, S는 테사그램 면적입니다.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>섹터 또는 전체 이미지에 대한 계산 매개변수의 기준.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Energy (C)</source>
        <translation>에너지 (C)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Very low</source>
        <translation>매우 낮음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal</source>
        <translation>최적</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hightened</source>
        <translation>상승</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <translation>높음</translation>
    </message>
</context>
<context>
    <name>ViewLogsWindow</name>
    <message>
        <location filename="../../mainwindow/viewlogswindow.ui" line="+9"/>
        <source>View logs</source>
        <translation>로그 보기</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Type to search...</source>
        <translation>검색어를 입력하세요...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Search forward</source>
        <translation>앞으로 검색</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Search backwards</source>
        <translation>뒤로 검색</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Case sensitive</source>
        <translation>대/소문자 구분</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Whole words</source>
        <translation>단어 단위로</translation>
    </message>
    <message>
        <location line="+24"/>
        <location filename="../../mainwindow/viewlogswindow.cpp" line="+52"/>
        <source>Clear all</source>
        <translation>모두 지우기</translation>
    </message>
</context>
<context>
    <name>YinYangWidgetPrivate</name>
    <message>
        <location filename="../../pictures/yinyangwidget_p.cpp" line="+95"/>
        <source>Yang</source>
        <translation>양</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yin</source>
        <translation>음</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <location filename="../../cards/cardeditdialog.ui" line="+9"/>
        <source>Add Person</source>
        <translation>사람 추가</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sex</source>
        <translation>성별</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Male</source>
        <translation>남성</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Female</source>
        <translation>여성</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Birthday</source>
        <translation>생년월일</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Add a Note</source>
        <translation>메모 추가</translation>
    </message>
    <message>
        <location filename="../../cards/cardeditdialog.cpp" line="+40"/>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit Person</source>
        <translation>사람 편집</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Please enter name</source>
        <translation>이름을 입력하세요</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <location filename="../../cards/cardlabelsdialog.ui" line="+9"/>
        <source>Labels</source>
        <translation>레이블</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <location filename="../../cards/cardlabelsdialog.cpp" line="+72"/>
        <source>Question</source>
        <translation>질문</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete label ?</source>
        <translation>레이블을 삭제하시겠습니까?</translation>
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
        <translation>%2년 %1</translation>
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
        <translation>줄</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="-2032"/>
        <location line="+21"/>
        <location line="+1074"/>
        <location filename="../../reports/reportcellformats.cpp" line="+56"/>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/energywindow.cpp" line="-1096"/>
        <source>Balance</source>
        <translation>균형</translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <location filename="../../cards/editcardlabeldialog.ui" line="+9"/>
        <location filename="../../cards/editcardlabeldialog.cpp" line="+48"/>
        <source>Edit label</source>
        <translation>레이블 편집</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Color</source>
        <translation>색</translation>
    </message>
    <message>
        <location filename="../../cards/editcardlabeldialog.cpp" line="+0"/>
        <source>Please enter name</source>
        <translation>이름을 입력하세요</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <location filename="../../glow/fingerpositioncheck.cpp" line="+78"/>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <extracomment>%1 is a list of finger names, such as &quot;right thumb, left fore&quot;, joined with the list separator. Translate the whole sentence around the list, for example &quot;... of the following fingers: %1.&quot;</extracomment>
        <translation>다음 손가락의 파란 선 세로 위치를 확인하세요: %1.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Part of the finger glow is cut! Please move the %1 finger(s) closer to the center of the image frame.</source>
        <extracomment>%1 is a list of finger names, such as &quot;right thumb, left fore&quot;, joined with the list separator. Translate the whole sentence around the list, for example &quot;... of the following fingers: %1.&quot;</extracomment>
        <translation>손가락 발광의 일부가 잘렸습니다! 다음 손가락을 이미지 프레임 중앙 쪽으로 옮기세요: %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>left and right</source>
        <translation>왼손과 오른손</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>left</source>
        <translation>왼손</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>right</source>
        <translation>오른손</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>두 손가락이 올바르게 놓였는지 확인하세요. 이미지 크기 차이가 너무 큽니다.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <extracomment>%1 and %2 are finger names, such as &quot;Right thumb&quot; and &quot;Left thumb&quot;.</extracomment>
        <translation>%1 및 %2이(가) 같은 힘으로 올바른 위치에 눌려 있는지 확인하세요. 이미지 크기 차이가 너무 큽니다.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Please check the pressure and correct positioning of the left and right fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>전극 위 양손 손가락의 누르는 힘과 위치를 확인하세요. 엄지의 내접 타원 크기는 다른 손가락보다 작아서는 안 됩니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the left fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>전극 위 왼손 손가락의 누르는 힘과 위치를 확인하세요. 엄지의 내접 타원 크기는 다른 손가락보다 작아서는 안 됩니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the right fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>전극 위 오른손 손가락의 누르는 힘과 위치를 확인하세요. 엄지의 내접 타원 크기는 다른 손가락보다 작아서는 안 됩니다.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Please check the pressure and correct positioning of the left and right fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>전극 위 양손 검지, 중지, 약지의 누르는 힘과 위치를 확인하세요. 내접 타원 크기는 거의 같아야 합니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the left fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>전극 위 왼손 검지, 중지, 약지의 누르는 힘과 위치를 확인하세요. 내접 타원 크기는 거의 같아야 합니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the right fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>전극 위 오른손 검지, 중지, 약지의 누르는 힘과 위치를 확인하세요. 내접 타원 크기는 거의 같아야 합니다.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Please check the pressure and correct positioning of the left and right fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>전극 위 양손 손가락의 누르는 힘과 위치를 확인하세요. 새끼손가락의 내접 타원 크기는 다른 손가락보다 커서는 안 됩니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the left fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>전극 위 왼손 손가락의 누르는 힘과 위치를 확인하세요. 새끼손가락의 내접 타원 크기는 다른 손가락보다 커서는 안 됩니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the right fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>전극 위 오른손 손가락의 누르는 힘과 위치를 확인하세요. 새끼손가락의 내접 타원 크기는 다른 손가락보다 커서는 안 됩니다.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>다음에서 찾기:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>파일 이름(&amp;N):</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>파일 형식:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>저장(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>열기(&amp;O)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>앞으로</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>부모 디렉터리</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>새 폴더 만들기</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>목록으로 보기</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>자세히 보기</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1이(가) 이미 존재합니다.
바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>새 폴더</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>새 폴더(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>이름 바꾸기(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>삭제(&amp;D)</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>숨김 파일 표시(&amp;H)</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>최근 장소</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>내 컴퓨터</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>폴더</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>%1 파일</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
</context>
</TS>
