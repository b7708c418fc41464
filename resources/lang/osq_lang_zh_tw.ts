<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AdditionalChSetting</name>
    <message>
        <location filename="../../app/dialogs/logic/additional_ch_setting.cpp" line="+16"/>
        <source>Additional Channel Settings</source>
        <translation>其他通道設定</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Digital</source>
        <translation>數位</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+15"/>
        <source>Decode</source>
        <translation>解碼</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>The digital channels must be enabled in order to do Digital Protocol Decode</source>
        <translation>必須啟用數位通道才能進行數位協定解碼</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you wish to enable the digital channels and switch to LYR mode</source>
        <translation>是否要啟用數位通道並切換至 LYR 模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>AddressRows</name>
    <message>
        <location filename="../../app/trigger/buses/address_rows.cpp" line="+23"/>
        <source>In Range</source>
        <translation>範圍內</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not In Range</source>
        <translation>範圍外</translation>
    </message>
</context>
<context>
    <name>AutoSaveSettingDlg</name>
    <message>
        <location filename="../../app/files/auto_save_setting_dlg.cpp" line="+45"/>
        <source>Auto Save Settings</source>
        <translation>自動儲存設定</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Apply &amp;&amp; Start Auto Save</source>
        <translation>套用並開始自動儲存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Auto Save feature is not supported in Roll mode</source>
        <translation>滾動模式不支援自動儲存功能</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>On Every Trigger</source>
        <translation>每次觸發時</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>By Time Interval</source>
        <translation>依時間間隔</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+86"/>
        <source>Interval:</source>
        <translation>間隔：</translation>
    </message>
    <message>
        <location line="-86"/>
        <source>(Range: 0.1 s to 100000 s)</source>
        <translation>（範圍：0.1 s 至 100000 s）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Excluding Timeout (Auto) Waveform</source>
        <translation>排除逾時（自動）波形</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Browse</source>
        <translation>瀏覽</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save Directory</source>
        <translation>儲存資料夾</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save Format</source>
        <translation>儲存格式</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Select Auto Save Directory</source>
        <translation>選擇自動儲存資料夾</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Save directory can&apos;t be empty</source>
        <translation>儲存資料夾不可為空白</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The path of the save directory is too long</source>
        <translation>儲存資料夾的路徑過長</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save directory is inaccessible</source>
        <translation>無法存取儲存資料夾</translation>
    </message>
</context>
<context>
    <name>AutoSaver</name>
    <message>
        <location filename="../../app/files/auto_saver.cpp" line="+102"/>
        <source>Auto save could not write into %1: the disk is full. It goes on when there is room.</source>
        <translation>自動儲存無法寫入 %1：磁碟已滿。有空間後會繼續。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto save could not write into %1. It goes on trying.</source>
        <translation>自動儲存無法寫入 %1。它會繼續嘗試。</translation>
    </message>
</context>
<context>
    <name>BissC_Trigger</name>
    <message>
        <location filename="../../app/trigger/buses/bissc_trigger.cpp" line="+21"/>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SLO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Option</source>
        <translation>選項</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serial data length</source>
        <translation>串列資料長度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type of data</source>
        <translation>資料類型</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Simple Trigger</source>
        <translation>簡易觸發</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start of frame</source>
        <translation>訊框開始</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop of frame</source>
        <translation>訊框結束</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error Trigger</source>
        <translation>錯誤觸發</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CRC6 Error</source>
        <translation>CRC6 錯誤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CRC4 Error</source>
        <translation>CRC4 錯誤</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>CTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-35"/>
        <location line="+35"/>
        <source>Don&apos;t care(Xh)</source>
        <translation>無關(Xh)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Commands(0h)</source>
        <translation>命令(0h)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Register Communication(1h)</source>
        <translation>暫存器通訊(1h)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>IDL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+3"/>
        <source>Commands</source>
        <translation>命令</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Register Communication</source>
        <translation>暫存器通訊</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ADR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>IDS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CMD</source>
        <translation type="unfinished">命令</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Data</source>
        <translation>資料</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bypass</source>
        <translation>略過</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>byte(s)</source>
        <translation>位元組</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data Size</source>
        <translation>資料大小</translation>
    </message>
</context>
<context>
    <name>BusRate</name>
    <message>
        <location filename="../../app/trigger/buses/rate_row.cpp" line="+24"/>
        <source>The rate is out of range (%1 to %2 %3).</source>
        <translation>速率超出範圍（%1 至 %2 %3）。</translation>
    </message>
</context>
<context>
    <name>CAN_Trigger</name>
    <message>
        <location filename="../../app/trigger/buses/can_trigger.cpp" line="+8"/>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CAN_L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CAN_H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Data Rate</source>
        <translation>資料速率</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+9"/>
        <source>bps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-3"/>
        <source>CAN FD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ISO-CRC</source>
        <translation>ISO CRC</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Non ISO-CRC</source>
        <translation>非 ISO CRC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Phase</source>
        <translation>資料段</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sample Point [%1%]</source>
        <translation>取樣點 [%1%]</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Simple Trigger</source>
        <translation>簡易觸發</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start of frame</source>
        <translation>訊框開始</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End of frame</source>
        <translation>訊框結束</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data frame</source>
        <translation>資料訊框</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remote frame</source>
        <translation>遠端訊框</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error frame</source>
        <translation>錯誤訊框</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overload frame</source>
        <translation>過載訊框</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ACK Error</source>
        <translation>ACK 錯誤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CRC Error</source>
        <translation>CRC 錯誤</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>11 Bits ID</source>
        <translation>11 位元 ID</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>29 Bits ID</source>
        <translation>29 位元 ID</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+10"/>
        <source>Data</source>
        <translation>資料</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>11 Bits ID + Data</source>
        <translation>11 位元 ID + 資料</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>29 Bits ID + Data</source>
        <translation>29 位元 ID + 資料</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trigger On</source>
        <translation>觸發條件</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Data Position Offset</source>
        <translation>資料位置偏移</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data Offset</source>
        <translation>資料偏移</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>byte(s)</source>
        <translation>位元組</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Byte %1</source>
        <translation>位元組 %1</translation>
    </message>
</context>
<context>
    <name>CaptureReplay</name>
    <message>
        <location filename="../../app/validation/run/capture_replay.cpp" line="+61"/>
        <location line="+6"/>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Unable to open the selected file!</source>
        <translation>無法開啟所選的檔案！</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Invalid or unsupported EV Capture Log file.</source>
        <translation>驗證擷取記錄檔無效或不受支援。</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Replaying EV capture log...</source>
        <translation>正在重播驗證擷取記錄...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Processing...</source>
        <translation>處理中...</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Decoding record %1 (%2%)...</source>
        <translation>正在解碼記錄 %1 (%2%)...</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Refreshing reports...</source>
        <translation>正在更新報告...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Updating panel state...</source>
        <translation>正在更新面板狀態...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Repainting waveform...</source>
        <translation>正在重繪波形...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Resuming display...</source>
        <translation>正在恢復顯示...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Records read: %1
Records decoded: %2
Cached for browsing: %3
Skipped (unreadable record): %4

Use the wave-browse spinner to navigate each replayed waveform; Detail panel will update for the selected wave.
To re-decode with different thresholds, open the EV Settings dialog and click Apply -- this file stays loaded until you exit EV mode.</source>
        <translation>已讀取記錄：%1
已解碼記錄：%2
已快取供瀏覽：%3
已略過（無法讀取的記錄）：%4

使用波形瀏覽選擇器切換每個重播的波形；詳細資料面板會隨所選波形更新。
若要以不同的臨界值重新解碼，請開啟驗證設定對話框並按「套用」-- 在離開驗證模式前，此檔案會保持載入。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Replay Canceled</source>
        <translation>已取消重播</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Replay Complete</source>
        <translation>重播完成</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+5"/>
        <location line="+8"/>
        <source>Re-Analysis</source>
        <translation>重新分析</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Unable to prepare the waveforms of this file for re-analysis.
The current report is left unchanged.</source>
        <translation>無法準備此檔案的波形以重新分析。
目前的報告保持不變。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The EV capture log file is missing or invalid.
The current report is left unchanged.

%1</source>
        <translation>驗證擷取記錄檔遺失或無效。
目前的報告保持不變。

%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not all waveforms of this file could be kept for saving.
Please re-open the file before saving it.</source>
        <translation>此檔案的部分波形無法保留以供儲存。
請重新開啟檔案後再儲存。</translation>
    </message>
</context>
<context>
    <name>ChannelCombo</name>
    <message>
        <location filename="../../common/widgets/channel_combo.cpp" line="+28"/>
        <source>Channel %1</source>
        <translation>通道 %1</translation>
    </message>
</context>
<context>
    <name>ChannelDialogs</name>
    <message>
        <location filename="../../app/dialogs/channel_dialogs.cpp" line="+77"/>
        <source>Unable to read %1</source>
        <translation>無法讀取 %1</translation>
    </message>
</context>
<context>
    <name>ChannelPanel</name>
    <message>
        <location filename="../../app/controls/channel_panel.cpp" line="+81"/>
        <source>Sine</source>
        <translation>正弦波</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Square</source>
        <translation>方波</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Triangle</source>
        <translation>三角波</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ramp Up</source>
        <translation>上升斜波</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ramp Down</source>
        <translation>下降斜波</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>DC Voltage</source>
        <translation>直流電壓</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OFF</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>ChannelSetting</name>
    <message>
        <location filename="../../app/dialogs/channel/channel_setting.cpp" line="+45"/>
        <source>CH %1</source>
        <translation>CH %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ON / OFF</source>
        <translation>開啟 / 關閉</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Coupling</source>
        <translation>耦合</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bandwidth</source>
        <translation>頻寬</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Probe</source>
        <translation>探棒</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>DC</source>
        <translation>DC</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>AC</source>
        <translation>AC</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Full BW</source>
        <translation>全頻寬</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Voltage</source>
        <translation>電壓</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current</source>
        <translation>電流</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Current Probe</source>
        <translation>電流探棒</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Voltage Probe</source>
        <translation>電壓探棒</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Input probe attenuation (mV/A)</source>
        <translation>輸入探棒衰減 (mV/A)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Input probe attenuation</source>
        <translation>輸入探棒衰減</translation>
    </message>
</context>
<context>
    <name>ClauseDiagram</name>
    <message>
        <location filename="../../app/trigger/framework/clause_diagram.cpp" line="+41"/>
        <source>Counter</source>
        <translation>計數器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>State %1</source>
        <translation>狀態 %1</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Run</source>
        <translation>執行</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+5"/>
        <source>Trigger</source>
        <translation>觸發</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>True</source>
        <translation>成立</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>False</source>
        <translation>不成立</translation>
    </message>
</context>
<context>
    <name>ClauseEditor</name>
    <message>
        <location filename="../../app/trigger/framework/clause_editor.cpp" line="+18"/>
        <source>Condition %1</source>
        <translation>條件 %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Timer %1</source>
        <translation>計時器 %1</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Add State</source>
        <translation>新增狀態</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add Counter</source>
        <translation>新增計數器</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Add Condition</source>
        <translation>新增條件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Timer</source>
        <translation>新增計時器</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Logic OR</source>
        <translation>邏輯 OR</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Logic AND</source>
        <translation>邏輯 AND</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>True</source>
        <translation>成立</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Trigger</source>
        <translation>觸發</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>False</source>
        <translation>不成立</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Run from here</source>
        <translation>從此處執行</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reset %1</source>
        <translation>重設 %1</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Counter</source>
        <translation>計數器</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>time(s)</source>
        <translation>次</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Time</source>
        <translation>時間</translation>
    </message>
</context>
<context>
    <name>CommandTriggerPage</name>
    <message>
        <location filename="../../app/validation/buses/command_trigger_page.cpp" line="+37"/>
        <source>Command Sequence</source>
        <translation>命令序列</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <source>Data</source>
        <translation>資料</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Type:</source>
        <translation>類型：</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Slave Address:</source>
        <translation>從屬端位址：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Register Address (Lower):</source>
        <translation>暫存器位址（低位）：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Register Address:</source>
        <translation>暫存器位址：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Register Address (Upper):</source>
        <translation>暫存器位址（高位）：</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Data %1</source>
        <translation>資料 %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Any Offset</source>
        <translation>任意偏移</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fixed Offset</source>
        <translation>固定偏移</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Byte(s)</source>
        <translation>位元組</translation>
    </message>
    <message>
        <location filename="../../common/validation/models/command_trigger.cpp" line="+14"/>
        <location line="+18"/>
        <source>Any Command</source>
        <translation>任意命令</translation>
    </message>
</context>
<context>
    <name>CtrlIndexWidget</name>
    <message>
        <location filename="../../app/dialogs/logic/lane_table.cpp" line="+31"/>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
</context>
<context>
    <name>DALI_Trigger</name>
    <message>
        <location filename="../../app/trigger/buses/dali_trigger.cpp" line="+55"/>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DALI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data Rate</source>
        <translation>資料速率</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>bps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Simple Trigger</source>
        <translation>簡易觸發</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start of frame</source>
        <translation>訊框開始</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End of frame</source>
        <translation>訊框結束</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Arc power</source>
        <translation>弧光功率</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+36"/>
        <source>Address byte</source>
        <translation>位址位元組</translation>
    </message>
    <message>
        <location line="-23"/>
        <location line="+24"/>
        <source>Data byte</source>
        <translation>資料位元組</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+10"/>
        <source>Opcode byte</source>
        <translation>操作碼位元組</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Data (8 bits)</source>
        <translation>資料（8 位元）</translation>
    </message>
    <message>
        <location filename="../../common/clause/buses/dali_clause_struct.cpp" line="+60"/>
        <source>Short Address</source>
        <translation>短位址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Group Address</source>
        <translation>群組位址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Broadcast</source>
        <translation>廣播</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Response</source>
        <translation>回應</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Special Command</source>
        <translation>特殊命令</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Short Address = %1</source>
        <translation>短位址 = %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Any Short Address</source>
        <translation>任意短位址</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Group Address = %1</source>
        <translation>群組位址 = %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Any Group Address</source>
        <translation>任意群組位址</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Any Resp.</source>
        <translation>任意回應</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+7"/>
        <source>value = %1</source>
        <translation>值 = %1</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Arc power level = %1</source>
        <translation>電弧功率等級 = %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Any arc power</source>
        <translation>任意電弧功率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Any command</source>
        <translation>任意命令</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Any value</source>
        <translation>任意值</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>DIRECT WRITE MEMORY (offset = %1)</source>
        <translation>DIRECT WRITE MEMORY（偏移 = %1）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Any DIRECT WRITE MEMORY offset</source>
        <translation>任意 DIRECT WRITE MEMORY 偏移</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Any DTR1 value</source>
        <translation>任意 DTR1 值</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Any DTR2 value</source>
        <translation>任意 DTR2 值</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Any DALI_103 command</source>
        <translation>任意 DALI_103 命令</translation>
    </message>
</context>
<context>
    <name>DP_AUX_Trigger</name>
    <message>
        <location filename="../../app/trigger/buses/dp_aux_trigger.cpp" line="+24"/>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DP_Aux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data Rate</source>
        <translation>資料速率</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>kHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Simple Trigger</source>
        <translation>簡易觸發</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SOF(Source)</source>
        <translation>SOF(來源端)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EOF(Source)</source>
        <translation>EOF(來源端)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SOF(Sink)</source>
        <translation>SOF(接收端)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EOF(Sink)</source>
        <translation>EOF(接收端)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Reply</source>
        <translation>無回應</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Request</source>
        <translation>請求</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reply</source>
        <translation>回應</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>AUX Reply</source>
        <translation>AUX 回應</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CMD</source>
        <translation type="unfinished">命令</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>ADDRESS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>I2C Reply</source>
        <translation>I2C 回應</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>LENGTH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>bytes</source>
        <translation>位元組</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>DATA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../common/clause/buses/dp_aux_clause_struct.cpp" line="+99"/>
        <source>Any CMD</source>
        <translation>任意命令</translation>
    </message>
</context>
<context>
    <name>DataGenSetting</name>
    <message>
        <location filename="../../app/dialogs/channel/data_gen_setting.cpp" line="+21"/>
        <source>CH %1</source>
        <translation>CH %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Signal On</source>
        <translation>訊號開啟</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Frequency</source>
        <translation>頻率</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Amplitude</source>
        <translation>振幅</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Offset</source>
        <translation>偏移</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sine</source>
        <translation>正弦波</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Square</source>
        <translation>方波</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Triangle</source>
        <translation>三角波</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ramp Up</source>
        <translation>上升斜波</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ramp Down</source>
        <translation>下降斜波</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>DC Voltage</source>
        <translation>直流電壓</translation>
    </message>
</context>
<context>
    <name>DecodePage</name>
    <message>
        <location filename="../../app/dialogs/logic/decode_page.cpp" line="+21"/>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protocol</source>
        <translation>協定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Source</source>
        <translation>訊號源</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Threshold</source>
        <translation>臨界值</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add Analog Decode</source>
        <translation>新增類比解碼</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add Digital Decode</source>
        <translation>新增數位解碼</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Digital Channels are disabled when ADC resolution set to 8 or 12</source>
        <translation>ADC 解析度設為 8 或 12 位元時停用數位通道</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Protocol Decode</source>
        <translation>協定解碼</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>OSQ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>LA</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DecodeSetting</name>
    <message>
        <location filename="../../app/dialogs/logic/decode_setting.cpp" line="+42"/>
        <source>Decode Settings</source>
        <translation>解碼設定</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Threshold</source>
        <translation>臨界值</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Bus Decode</source>
        <translation>匯流排解碼</translation>
    </message>
</context>
<context>
    <name>DialogButton</name>
    <message>
        <location filename="../../common/widgets/dialog_look.cpp" line="+24"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <location filename="../../analysis/dialogs/dialog_parts.cpp" line="+60"/>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>DialogLook</name>
    <message>
        <location filename="../../common/widgets/dialog_look.cpp" line="+78"/>
        <source>This is not a number.</source>
        <translation>這不是數字。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is out of range.</source>
        <translation>數值超出範圍。</translation>
    </message>
</context>
<context>
    <name>DigitalPage</name>
    <message>
        <location filename="../../app/dialogs/logic/digital_page.cpp" line="+36"/>
        <source>Signal</source>
        <translation>訊號</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable Digital Channels</source>
        <translation>啟用數位通道</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Digital Channels(Disabled in 14~16bit mode)</source>
        <translation>數位通道（14~16 位元模式下停用）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Digital Channels are disabled when ADC resolution set to 8 or 12</source>
        <translation>ADC 解析度設為 8 或 12 位元時停用數位通道</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Threshold Level</source>
        <translation>臨界準位</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Enable Schmitt Circuit</source>
        <translation>啟用史密特電路</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Add Channel</source>
        <translation>新增通道</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add Group Bus</source>
        <translation>新增群組匯流排</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Adjust Color</source>
        <translation>調整顏色</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Adjust All Labels to Different Colors</source>
        <translation>將所有標籤設為不同顏色</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Adjust All Labels to the Same Color</source>
        <translation>將所有標籤設為相同顏色</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>D0 - D7 (High)</source>
        <translation>D0 - D7（高位）</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>D0 - D7 (Low)</source>
        <translation>D0 - D7（低位）</translation>
    </message>
</context>
<context>
    <name>DisplayText</name>
    <message>
        <location filename="../../display/overlay/acq_state.cpp" line="+36"/>
        <source>Ready</source>
        <translation>就緒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Armed</source>
        <translation>已備妥</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Xferring</source>
        <translation>傳輸中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trig&apos;d</source>
        <translation>已觸發</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roll</source>
        <translation>滾動</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Processing</source>
        <translation>處理中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File Review</source>
        <translation>檔案檢視</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1, %2 (OSQ, LA)</source>
        <translation>%1、%2（OSQ、LA）</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>S/R: %1</source>
        <translation>取樣率：%1</translation>
    </message>
    <message>
        <location filename="../../display/overlay/info_boxes.cpp" line="+28"/>
        <source>BW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>AC</source>
        <translation>AC</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 Div</source>
        <translation>%1 格</translation>
    </message>
    <message>
        <location line="+65"/>
        <location filename="../../display/overlay/markers.cpp" line="+111"/>
        <source>M%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../display/overlay/markers.cpp" line="+10"/>
        <source>R%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+58"/>
        <source>D%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bus</source>
        <translation>匯流排</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Decode</source>
        <translation>解碼</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../display/overlay/trigger_box.cpp" line="+20"/>
        <source>%1 Validation (Free Run)</source>
        <translation>%1 驗證（自由執行）</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 Validation</source>
        <translation>%1 驗證</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>EXT (TTL)</source>
        <translation>外部 (TTL)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(LA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../display/render/decode_lanes.cpp" line="+60"/>
        <source>Decoder suspended by user</source>
        <translation>使用者已暫停解碼器</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Analysis Error!!</source>
        <translation>分析錯誤！！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Waveform!!</source>
        <translation>沒有波形！！</translation>
    </message>
    <message>
        <location line="+133"/>
        <source>Analyzing...</source>
        <translation>分析中...</translation>
    </message>
</context>
<context>
    <name>DvmDlg</name>
    <message>
        <location filename="../../app/dialogs/instrument/dvm_dlg.cpp" line="+30"/>
        <location line="+55"/>
        <source>Max.</source>
        <translation>最大值</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>Min.</source>
        <translation>最小值</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Avg.</source>
        <translation>平均值</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Digital Voltmeter / Frequency Counter</source>
        <translation>數位電壓表 / 頻率計</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>CH %1</source>
        <translation>CH %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>DC RMS</source>
        <translation>DC RMS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AC RMS</source>
        <translation>AC RMS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MEAN</source>
        <translation>平均值</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Frequency</source>
        <translation>頻率</translation>
    </message>
</context>
<context>
    <name>ESPI_Trigger</name>
    <message>
        <location filename="../../app/trigger/buses/espi_trigger.cpp" line="+49"/>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CS#</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SCLK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CS# and SCLK are on the same input; each needs one of its own.</source>
        <translation>CS# 與 SCLK 位於同一輸入，兩者各需獨立的輸入。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>I/O 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I/O 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I/O 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I/O 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Start up settings</source>
        <translation>啟動設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Single Mode</source>
        <translation>單線模式</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dual Mode</source>
        <translation>雙線模式</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Quad Mode</source>
        <translation>四線模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alert From I/O[1]</source>
        <translation>Alert 來自 I/O[1]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Alert From Alert Pin</source>
        <translation>Alert 來自 Alert 腳位</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CRC Check Enable</source>
        <translation>啟用 CRC 檢查</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CRC Check Disable</source>
        <translation>停用 CRC 檢查</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Trigger on</source>
        <translation>觸發條件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Format Error</source>
        <translation>格式錯誤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OPCode Error</source>
        <translation>操作碼錯誤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Response Error</source>
        <translation>回應錯誤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status Error</source>
        <translation>狀態錯誤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CRC Error</source>
        <translation>CRC 錯誤</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>tCLQV  %1ns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+7"/>
        <location line="+13"/>
        <source>Command</source>
        <translation>命令</translation>
    </message>
    <message>
        <location line="-18"/>
        <location line="+5"/>
        <location line="+13"/>
        <source>Response</source>
        <translation>回應</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Data Dir</source>
        <translation>資料方向</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Data Offset</source>
        <translation>資料偏移</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Any Ofs</source>
        <translation>任意偏移</translation>
    </message>
</context>
<context>
    <name>EVAdvancedSettings</name>
    <message>
        <location filename="../../app/validation/wizard/ev_advanced_settings.cpp" line="+41"/>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+28"/>
        <source> clocks</source>
        <translation> 個時脈</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>EV Advanced Settings</source>
        <translation>驗證進階設定</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Customized</source>
        <translation>自訂</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Clock Count / Bit Rate: </source>
        <translation>時脈數 / 位元率：</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+12"/>
        <source>Duration of a Single Capture:</source>
        <translation>單次擷取時間長度：</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>( Range =  %1~%2)</source>
        <translation>（範圍 = %1~%2）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clock Count / Bit Rate:</source>
        <translation>時脈數 / 位元率：</translation>
    </message>
</context>
<context>
    <name>EVI2C_Decode</name>
    <message>
        <location filename="../../app/validation/buses/i2c_pages.cpp" line="+133"/>
        <source>Address Mode</source>
        <translation>位址模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>7-bit Addressing</source>
        <translation>7 位元定址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>8-bit Addressing (Including R/W in Address)</source>
        <translation>8 位元定址（位址含 R/W）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>10-bit Addressing</source>
        <translation>10 位元定址</translation>
    </message>
</context>
<context>
    <name>EVI2C_General</name>
    <message>
        <location line="-70"/>
        <source>SCL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SDA:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>100pf (Max.)</source>
        <translation>100pf (最大)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>400pf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cb Value=</source>
        <translation>Cb 值=</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Default (0000 1XXX)</source>
        <translation>預設 (0000 1XXX)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>HS-Mode start reserved address(8-bit addressing) : </source>
        <translation>HS 模式起始保留位址（8 位元定址）：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start value select:</source>
        <translation>起始值選擇：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value(binary):</source>
        <translation>值（二進位）：</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Write &amp; Read</source>
        <translation>寫入與讀取</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Write Only</source>
        <translation>僅寫入</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Read Only</source>
        <translation>僅讀取</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Nodes(Controller &amp; Targets)</source>
        <translation>所有節點（控制器與目標裝置）</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Controller Only</source>
        <translation>僅控制器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Targets</source>
        <translation>所有目標裝置</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Single Target</source>
        <translation>單一目標裝置</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Frame Filter:</source>
        <translation>訊框篩選：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Analysis Targets: </source>
        <translation>分析對象：</translation>
    </message>
</context>
<context>
    <name>EVI2C_Trigger</name>
    <message>
        <location filename="../../app/validation/buses/i2c_trigger_page.cpp" line="+63"/>
        <source>Data</source>
        <translation>資料</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Write/Read:</source>
        <translation>寫入/讀取：</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+56"/>
        <source>---</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-56"/>
        <source>Read</source>
        <translation>讀取</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Write</source>
        <translation>寫入</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Address:</source>
        <translation>位址：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ACK/NACK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Any Offset</source>
        <translation>任意偏移</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fixed Offset</source>
        <translation>固定偏移</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> Bytes</source>
        <translation> 位元組</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>ACK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>NACK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EVI2S_Decode</name>
    <message>
        <location filename="../../app/validation/buses/i2s_pages.cpp" line="+72"/>
        <source>MSB First</source>
        <translation>MSB 優先</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>LSB First</source>
        <translation>LSB 優先</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> bits</source>
        <translation> 位元</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data Format</source>
        <translation>資料格式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bit Order</source>
        <translation>位元順序</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Bits</source>
        <translation>資料位元</translation>
    </message>
</context>
<context>
    <name>EVI2S_General</name>
    <message>
        <location line="-30"/>
        <source>SCK:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>WS:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SD:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>I2S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Left Justified</source>
        <translation>靠左對齊</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PCM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TDM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source> MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mode:</source>
        <translation>模式：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Rate</source>
        <translation>資料速率</translation>
    </message>
</context>
<context>
    <name>EVI2S_Trigger</name>
    <message>
        <location line="+30"/>
        <source>=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>!=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&gt;=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&lt;=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>In Range</source>
        <translation>範圍內</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Out Range</source>
        <translation>範圍外</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Value &lt;</source>
        <translation>值 &lt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt; Value &lt;</source>
        <translation>&lt; 值 &lt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> OR  Value &gt;</source>
        <translation> 或 值 &gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Both</source>
        <translation>兩者</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> frame(s)</source>
        <translation> 個訊框</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pattern</source>
        <translation>碼型</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duration</source>
        <translation>持續時間</translation>
    </message>
</context>
<context>
    <name>EVI3C_Decode</name>
    <message>
        <location filename="../../app/validation/buses/i3c_pages.cpp" line="+145"/>
        <source>Add</source>
        <translation>新增</translation>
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
        <location line="+2"/>
        <source>I2C Static Address</source>
        <translation>I2C 靜態位址</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>I2C Devices</source>
        <translation>I2C 裝置</translation>
    </message>
</context>
<context>
    <name>EVI3C_Device</name>
    <message>
        <location line="+89"/>
        <source>Enter a 7-bit hex address, for example 50h.</source>
        <translation>輸入 7 位元十六進位位址，例如 50h。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is reserved by the I3C specification and cannot be an I2C static address.</source>
        <translation>%1 為 I3C 規格保留的位址，不可作為 I2C 靜態位址。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is already in the list.</source>
        <translation>%1 已在清單中。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>I2C Static Address</source>
        <translation>I2C 靜態位址</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Address</source>
        <translation>位址</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>I2C Static Address (h)</source>
        <translation>I2C 靜態位址 (h)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>EVI3C_EVParam</name>
    <message>
        <location filename="../../app/validation/buses/i3c_limits.cpp" line="+11"/>
        <source>Frequency</source>
        <translation>頻率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time (When Communicating With I2C Legacy Devices)</source>
        <translation>時間（與 I2C 傳統裝置通訊時）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time (Open Drain)</source>
        <translation>時間（開汲極）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time (Push-Pull)</source>
        <translation>時間（推挽）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voltage</source>
        <translation>電壓</translation>
    </message>
</context>
<context>
    <name>EVI3C_General</name>
    <message>
        <location filename="../../app/validation/buses/i3c_pages.cpp" line="-244"/>
        <source>SDR: Single Data Rate Mode (Max: 12.5 Mbps)</source>
        <translation>SDR：單倍資料速率模式（最高：12.5 Mbps）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HDR-DDR: HDR Double Data Rate Mode (Max: 25 Mbps)</source>
        <translation>HDR-DDR：HDR 雙倍資料速率模式（最高：25 Mbps）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HDR-TSL: Tenary Symbol Legacy-inclusive-bus Mode (Max: 27.5 Mbps)</source>
        <translation>HDR-TSL：含傳統裝置匯流排的三元符號模式 (最高 27.5 Mbps)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HDR-TSP: HDR Tenary Symbol for Pure-bus Mode (Max: 39.5 Mbps)</source>
        <translation>HDR-TSP：純 I3C 匯流排的 HDR 三元符號模式 (最高 39.5 Mbps)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HDR-BT: HDR Bulk Transport Mode</source>
        <translation>HDR-BT：HDR 大量傳輸模式</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>SCL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SDA:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Frame Filter:</source>
        <translation>訊框篩選：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write &amp; Read</source>
        <translation>寫入與讀取</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Write Only</source>
        <translation>僅寫入</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Read Only</source>
        <translation>僅讀取</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Bus Configuration</source>
        <translation>匯流排組態</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pure Bus: Only I3C devices are presented on the I3C Bus</source>
        <translation>純匯流排：I3C 匯流排上只有 I3C 裝置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mixed Bus: At least one I2C Legacy Device is presented on the I3C Bus</source>
        <translation>混合匯流排：I3C 匯流排上至少有一個 I2C 傳統裝置</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Communicating with I2C Legacy Device</source>
        <translation>與 I2C 傳統裝置通訊</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fast Mode (400 Kbps)</source>
        <translation>快速模式 (400 Kbps)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fast Mode+ (1 Mbps)</source>
        <translation>快速模式+ (1 Mbps)</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+30"/>
        <source>Address Header Optimization</source>
        <translation>位址標頭最佳化</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Off</source>
        <translation>關閉</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On</source>
        <translation>開啟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On, first 7E/W of each capture Open Drain</source>
        <translation>開啟，每次擷取的第一個 7E/W 為開汲極</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On, first 7E/W of the first capture Open Drain</source>
        <translation>開啟，第一次擷取的第一個 7E/W 為開汲極</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Off
The whole Address Header after a START is Open Drain.

On
A6 is Open Drain, A5..R/W are Push-Pull, ACK is Open Drain.
Only a header with A6 = 1 is optimized. The first 7E/W (R/W = 0) after Bus initialization is optimized too.

On, first 7E/W of each capture Open Drain
As On, but the first 7E/W of every capture stays Open Drain.
Use it when the DUT restarts before every capture.

On, first 7E/W of the first capture Open Drain
As On, but only the first 7E/W of the first capture stays Open Drain.
Use it when the DUT starts once and keeps running.

I3C Basic v1.2 4.3.2.2.2 / v1.1.1 5.1.2.2.2</source>
        <translation>關閉
START 之後的整個位址標頭皆為開汲極。

開啟
A6 為開汲極,A5..R/W 為推挽,ACK 為開汲極。
只有 A6 = 1 的標頭會最佳化。匯流排初始化後的第一個 7E/W (R/W = 0) 也會最佳化。

開啟,每次擷取的第一個 7E/W 為開汲極
同「開啟」,但每次擷取的第一個 7E/W 維持開汲極。
待測物在每次擷取前都會重新啟動時使用。

開啟,第一次擷取的第一個 7E/W 為開汲極
同「開啟」,但只有第一次擷取的第一個 7E/W 維持開汲極。
待測物啟動一次後持續運作時使用。

I3C Basic v1.2 4.3.2.2.2 / v1.1.1 5.1.2.2.2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>EVI3C_Trigger</name>
    <message>
        <location filename="../../app/validation/buses/i3c_trigger_page.cpp" line="+141"/>
        <source>Trigger on</source>
        <translation>觸發條件</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Address:</source>
        <translation>位址：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Common Command Code (CCC):</source>
        <translation>通用命令碼 (CCC)：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>XXh, Any</source>
        <translation>XXh，任意</translation>
    </message>
</context>
<context>
    <name>EVPDM_Decode</name>
    <message>
        <location filename="../../app/validation/buses/pdm_pages.cpp" line="+79"/>
        <source>Audio Settings</source>
        <translation>音訊設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decimation Rate:</source>
        <translation>抽取率：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Audio Frequency</source>
        <translation>音訊頻率</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>KHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Latch On Rise Only</source>
        <translation>僅於上升緣鎖存</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Latch On Fall Only</source>
        <translation>僅於下降緣鎖存</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stereo</source>
        <translation>立體聲</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mono &amp;&amp; Stereo</source>
        <translation>單聲道與立體聲</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mode:</source>
        <translation>模式：</translation>
    </message>
</context>
<context>
    <name>EVPDM_General</name>
    <message>
        <location line="-44"/>
        <source>CLK:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>DATA:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>PDM Clock Speed: </source>
        <translation>PDM 時脈速度：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>KHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rise/Fall Time Thresholds:</source>
        <translation>上升/下降時間臨界值：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setup/Hold Reference Thresholds:</source>
        <translation>建立/保持參考臨界值：</translation>
    </message>
</context>
<context>
    <name>EVRFFE_EVParam</name>
    <message>
        <location filename="../../app/validation/buses/mipi_limits.cpp" line="+20"/>
        <source>Frequency</source>
        <translation>頻率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time (Full-Speed Operations)</source>
        <translation>時間（全速操作）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time (Half-Speed Data Response Operations)</source>
        <translation>時間（半速資料回應操作）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Voltage</source>
        <translation>電壓</translation>
    </message>
</context>
<context>
    <name>EVRFFE_General</name>
    <message>
        <location filename="../../app/validation/buses/mipi_pages.cpp" line="+31"/>
        <source>SCLK:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SDATA:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Frequency Range</source>
        <translation>頻率範圍</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard Frequency Range (32 kHz - 26 MHz)</source>
        <translation>標準頻率範圍 (32 kHz - 26 MHz)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard Frequency Range - 1/2 Sub-Rate  (32 kHz - 13 MHz)</source>
        <translation>標準頻率範圍 - 1/2 子速率 (32 kHz - 13 MHz)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extended Frequency Range (26 MHz - 52 MHz)</source>
        <translation>擴充頻率範圍 (26 MHz - 52 MHz)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extended Frequency Range - 1/2 Sub-Rate (26 MHz - 39 MHz)</source>
        <translation>擴充頻率範圍 - 1/2 子速率 (26 MHz - 39 MHz)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test Point</source>
        <translation>測試點</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BOM (Bus Owner Master)</source>
        <translation>BOM (匯流排擁有者主控端)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Slave or non-BOM</source>
        <translation>從端或非 BOM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read Operation</source>
        <translation>讀取操作</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read</source>
        <translation>讀取</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>sRead - Synchronous Read</source>
        <translation>sRead - 同步讀取</translation>
    </message>
</context>
<context>
    <name>EVSMBUS_Decode</name>
    <message>
        <location filename="../../app/validation/buses/smbus_pages.cpp" line="+59"/>
        <source>Address Mode</source>
        <translation>位址模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>7-bit Addressing</source>
        <translation>7 位元定址</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>8-bit Addressing (Including R/W in Address)</source>
        <translation>8 位元定址（位址含 R/W）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DDR4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>DDR3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>DDR2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>DDR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SPD SDRAM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Startup Settings</source>
        <translation>啟動設定</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PEC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device</source>
        <translation>裝置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MCTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SBS (Smart Battery System)</source>
        <translation>SBS (智慧電池系統)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SPD (Serial Presence Detect)</source>
        <translation>SPD (序列存在偵測)</translation>
    </message>
</context>
<context>
    <name>EVSMBUS_General</name>
    <message>
        <location line="-43"/>
        <source>SMBUS CLK:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SMBUS DAT:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>SMBus 2.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SMBus 3.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SMBus 3.1 / 3.2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SMBus 3.3 / 3.3.1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Selects the electrical timing and voltage thresholds used for validation.</source>
        <translation>選擇驗證所用的電氣時序與電壓臨界值。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SMBus Specification:</source>
        <translation>SMBus 規格：</translation>
    </message>
</context>
<context>
    <name>EVSMBUS_Trigger</name>
    <message>
        <location line="+52"/>
        <source>7-bit Address:</source>
        <translation>7 位元位址：</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Write/Read:</source>
        <translation>寫入/讀取：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>---</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rd</source>
        <translation>讀</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wr</source>
        <translation>寫</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>7-bit Address</source>
        <translation>7 位元位址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>8-bit Address(Include R/W)</source>
        <translation>8 位元位址（含 R/W）</translation>
    </message>
</context>
<context>
    <name>EVSPI_Decode</name>
    <message>
        <location filename="../../app/validation/buses/spi_pages.cpp" line="+65"/>
        <source>A guard time cannot be negative.</source>
        <translation>保護時間不能為負值。</translation>
    </message>
    <message>
        <location line="+126"/>
        <source>4-wire SPI</source>
        <translation>4 線 SPI</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>3-wire SPI</source>
        <translation>3 線 SPI</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>3-wire SPI w/o CS</source>
        <translation>3 線 SPI (無 CS)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2-wire SPI w/o CS</source>
        <translation>2 線 SPI (無 CS)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>SDA Edge</source>
        <translation>SDA 邊緣</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SDI Edge</source>
        <translation>SDI 邊緣</translation>
    </message>
</context>
<context>
    <name>EVSPI_General</name>
    <message>
        <location line="-120"/>
        <source>SCLK:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CS:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+25"/>
        <source>SDI:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-25"/>
        <source>SDO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>4-wire SPI</source>
        <translation>4 線 SPI</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>3-wire SPI</source>
        <translation>3 線 SPI</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type:</source>
        <translation>類型：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> kHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clock Speed:</source>
        <translation>時脈速度：</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>SDA:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EVSPI_Trigger</name>
    <message>
        <location line="+126"/>
        <source>Trigger on</source>
        <translation>觸發條件</translation>
    </message>
    <message>
        <location line="-22"/>
        <source> ns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Output Delay:</source>
        <translation>資料輸出延遲：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fixed Offset</source>
        <translation>固定偏移</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Byte(s)</source>
        <translation>位元組</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Data %1</source>
        <translation>資料 %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Data Pin:</source>
        <translation>資料腳位：</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Data - SDA</source>
        <translation>資料 - SDA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data In - SDI</source>
        <translation>資料輸入 - SDI</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Data Out - SDO</source>
        <translation>資料輸出 - SDO</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dual Data</source>
        <translation>雙資料線</translation>
    </message>
</context>
<context>
    <name>EVSPMI_General</name>
    <message>
        <location filename="../../app/validation/buses/mipi_pages.cpp" line="+23"/>
        <source>SCLK:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SDATA:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SCLK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDATA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show only Slave Address:</source>
        <translation>僅顯示從屬端位址：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Device</source>
        <translation>裝置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High Speed (HS) Device</source>
        <translation>高速 (HS) 裝置</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Low Speed (LS) Device</source>
        <translation>低速 (LS) 裝置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>v1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>v2.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Only transactions for this target Slave Address are shown in Detail and HTML reports. Clear the check box to show all addresses.</source>
        <translation>詳細資料與 HTML 報告只顯示此目標從屬端位址的傳輸。取消勾選可顯示所有位址。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Analysis Scope</source>
        <translation>分析範圍</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test Signals:</source>
        <translation>測試訊號：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The address filter uses the command target SA, not the arbitration SA.</source>
        <translation>位址篩選使用命令的目標 SA，而非仲裁 SA。</translation>
    </message>
</context>
<context>
    <name>EVSettings_UI</name>
    <message>
        <location filename="../../app/validation/wizard/ev_settings_ui.cpp" line="+59"/>
        <source>Discard Changes</source>
        <translation>放棄變更</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you want to close the wizard? Its changed settings will be lost.</source>
        <translation>確定要關閉精靈嗎？變更過的設定將會遺失。</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Error</source>
        <translation type="unfinished">錯誤</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>A red value on this page is refused; its tool tip says why.</source>
        <translation>此頁上紅色的數值不被接受，其提示說明原因。</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../app/validation/wizard/ev_wizard_form.cpp" line="+70"/>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <location filename="../../app/validation/wizard/ev_settings_files.cpp" line="+28"/>
        <source>Import EV Settings</source>
        <translation>匯入驗證設定</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../../app/validation/wizard/ev_settings_ui.cpp" line="-94"/>
        <source>The file names a bus or a speed mode that is not known.</source>
        <translation>該檔案指定了未知的匯流排或速度模式。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load File Error</source>
        <translation>載入檔案錯誤</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>File format Error!</source>
        <translation>檔案格式錯誤！</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Save File Error</source>
        <translation>儲存檔案錯誤</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The settings could not be written to %1.</source>
        <translation>無法將設定寫入 %1。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Orvek EV Files</source>
        <translation>Orvek 驗證檔</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>JSON Files</source>
        <translation>JSON 檔案</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export EV Settings</source>
        <translation>匯出驗證設定</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已經存在。
是否要取代它？</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/validation/wizard/ev_settings_ui.cpp" line="-22"/>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../app/validation/wizard/ev_settings_ui.cpp" line="+0"/>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <location filename="../../app/validation/wizard/ev_wizard_form.cpp" line="-5"/>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Advance</source>
        <translation>進階</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous</source>
        <translation>上一步</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Electrical Validation</source>
        <translation>電氣驗證</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decode</source>
        <translation>解碼</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trigger</source>
        <translation>觸發</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Validation</source>
        <translation>驗證</translation>
    </message>
</context>
<context>
    <name>EVUART_Decode</name>
    <message>
        <location filename="../../app/validation/buses/uart_pages.cpp" line="+166"/>
        <source>Idle High</source>
        <translation>閒置為高</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Idle Low</source>
        <translation>閒置為低</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Odd</source>
        <translation>奇同位</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Even</source>
        <translation>偶同位</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mark</source>
        <translation>標記同位</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Space</source>
        <translation>空白同位</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Data Bits</source>
        <translation>資料位元</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Polarity</source>
        <translation>極性</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Parity</source>
        <translation>同位檢查</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stop Bits</source>
        <translation>停止位元</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MSB First</source>
        <translation>MSB 優先</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invert Bits</source>
        <translation>反轉位元</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Report Size:</source>
        <translation>報告大小：</translation>
    </message>
</context>
<context>
    <name>EVUART_EVParam</name>
    <message>
        <location filename="../../app/validation/buses/uart_limits.cpp" line="+49"/>
        <source>Baud Rate</source>
        <translation>鮑率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voltage</source>
        <translation>電壓</translation>
    </message>
</context>
<context>
    <name>EVUART_General</name>
    <message>
        <location filename="../../app/validation/buses/uart_pages.cpp" line="-126"/>
        <source>Data:</source>
        <translation>資料：</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Auto Detect</source>
        <translation>自動偵測</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Voltage High(V&lt;sub&gt;High&lt;/sub&gt;):</source>
        <translation>高電壓(V&lt;sub&gt;High&lt;/sub&gt;)：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voltage Low(V&lt;sub&gt;Low&lt;/sub&gt;):</source>
        <translation>低電壓(V&lt;sub&gt;Low&lt;/sub&gt;)：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sample Rate: </source>
        <translation>取樣率：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>bps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Baud Rate</source>
        <translation>鮑率</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>A baud rate is a whole number of bps.</source>
        <translation>鮑率須為整數 bps。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A baud rate is at least 1 bps.</source>
        <translation>鮑率至少為 1 bps。</translation>
    </message>
</context>
<context>
    <name>EditValueChecker</name>
    <message>
        <location filename="../../common/widgets/edit_value_checker.cpp" line="+35"/>
        <source>This is no value of %1 bits.
Type it in binary with a &quot;b&quot; (%2), in hexadecimal with an &quot;h&quot; (%3), with X for bits of any value (%4), or as a decimal number from 0 to %5.</source>
        <translation>這不是 %1 位元的值。
請以二進位加「b」（%2）、十六進位加「h」（%3）輸入，X 代表任意值的位元（%4）；或輸入 0 至 %5 的十進位數。</translation>
    </message>
</context>
<context>
    <name>EnvSettingDlg</name>
    <message>
        <location filename="../../app/shell/env_setting_dlg.cpp" line="+34"/>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Shortcut</source>
        <translation>快速鍵</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Some settings could not be stored.</source>
        <translation>部分設定無法儲存。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>EthernetRows</name>
    <message>
        <location filename="../../app/trigger/buses/ethernet_rows.cpp" line="+35"/>
        <source>Destination Address</source>
        <translation>目的位址</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Source Address</source>
        <translation>來源位址</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ethertype/Length</source>
        <translation>Ethertype/長度</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Offset</source>
        <translation>偏移</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Byte %1</source>
        <translation>位元組 %1</translation>
    </message>
</context>
<context>
    <name>EvJsonError</name>
    <message>
        <location filename="../../common/validation/models/virtual_ev_struct.cpp" line="+22"/>
        <source>The settings have no form of a document.</source>
        <translation>這些設定沒有文件形式。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file cannot be read, or is no JSON document.</source>
        <translation>無法讀取該檔案，或它不是 JSON 文件。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The text is no JSON document.</source>
        <translation>該文字不是 JSON 文件。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The document names no bus that can be validated.</source>
        <translation>該文件未指定可驗證的匯流排。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A channel names no line of the bus, or has no probe.</source>
        <translation>某個通道未指定匯流排的訊號線，或沒有探棒。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A channel&apos;s probe is neither &quot;x10&quot; nor &quot;direct-in&quot;.</source>
        <translation>某個通道的探棒既不是「x10」也不是「direct-in」。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A channel&apos;s source is no input of the instrument.</source>
        <translation>某個通道的訊號源不是儀器的輸入。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A limit names no item of the bus.</source>
        <translation>某個限值未指定匯流排的項目。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A setting is of the wrong type or out of its range.</source>
        <translation>某個設定的類型錯誤或超出其範圍。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A limit&apos;s minimum or maximum is not a number.</source>
        <translation>某個限值的最小值或最大值不是數字。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The capture&apos;s clock count is no whole number of clocks.</source>
        <translation>擷取的時脈數不是整數。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The capture&apos;s clock count lies beyond the range of -2147483648 to 2147483647.</source>
        <translation>擷取的時脈數超出 -2147483648 到 2147483647 的範圍。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The document cannot be read.</source>
        <translation>無法讀取該文件。</translation>
    </message>
</context>
<context>
    <name>EvLimit</name>
    <message>
        <location filename="../../common/validation/limits/limit_text.cpp" line="+135"/>
        <source>Type a number with its unit (%1), or %2 for no limit.</source>
        <translation>請輸入數字及其單位（%1），或輸入 %2 表示不設限。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>「%1」不是數字。</translation>
    </message>
</context>
<context>
    <name>EvResultTables</name>
    <message>
        <location filename="../../app/validation/results/ev_result_tables.cpp" line="+229"/>
        <source>Double-click an item for its details.</source>
        <translation>按兩下項目以檢視詳細資料。</translation>
    </message>
    <message>
        <location line="+260"/>
        <source>Overview</source>
        <translation>總覽</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Overview[Modified]</source>
        <translation>總覽[已修改]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Detail</source>
        <translation>詳細資料</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Detail[Modified]</source>
        <translation>詳細資料[已修改]</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>Show Values...</source>
        <translation>顯示數值...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mark to exclude</source>
        <translation>標記為排除</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unmark</source>
        <translation>取消標記</translation>
    </message>
</context>
<context>
    <name>EvTestItem</name>
    <message>
        <location filename="../../common/validation/limits/ev_spec_row.cpp" line="+19"/>
        <source>(Target)</source>
        <translation>(目標裝置)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(Targets)</source>
        <translation>(所有目標裝置)</translation>
    </message>
    <message>
        <location filename="../../common/validation/limits/i2c_limits.cpp" line="+30"/>
        <source>Hold time(repeated) START condition</source>
        <translation>(重複) START 條件保持時間</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Set-up time for a repeated START condition</source>
        <translation>重複 START 條件建立時間</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Data hold time</source>
        <translation>資料保持時間</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Data Set-up time</source>
        <translation>資料建立時間</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Set-up time for STOP condition</source>
        <translation>STOP 條件建立時間</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Low Period of the SCL Clock</source>
        <translation>SCL 時脈低電位週期</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>High Period of the SCL Clock</source>
        <translation>SCL 時脈高電位週期</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rise time of SCL signal</source>
        <translation>SCL 訊號上升時間</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fall time of SCL signal</source>
        <translation>SCL 訊號下降時間</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rise time of SDA signal</source>
        <translation>SDA 訊號上升時間</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fall time of SDA signal</source>
        <translation>SDA 訊號下降時間</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bus free time between a STOP and START condition</source>
        <translation>STOP 與 START 條件之間的匯流排閒置時間</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Data valid time</source>
        <translation>資料有效時間</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Data valid acknowledge time</source>
        <translation>資料有效確認時間</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clock extend time</source>
        <translation>時脈延展時間</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>First rising edge time of SCL signal after Sr and after ACK bit</source>
        <translation>Sr 與 ACK 位元之後 SCL 訊號第一個上升緣時間</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Data hold time(Target)</source>
        <translation>資料保持時間(目標裝置)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Data Set-up time(Target)</source>
        <translation>資料建立時間(目標裝置)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Data valid time(Target)</source>
        <translation>資料有效時間(目標裝置)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Data valid acknowledge time(Target)</source>
        <translation>資料有效確認時間(目標裝置)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rise time of SDA signal(Target)</source>
        <translation>SDA 訊號上升時間(目標裝置)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fall time of SDA signal(Target)</source>
        <translation>SDA 訊號下降時間(目標裝置)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Clock Low-level input voltage</source>
        <translation>時脈低電位輸入電壓</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clock High-level input voltage</source>
        <translation>時脈高電位輸入電壓</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Low-level input voltage</source>
        <translation>資料低電位輸入電壓</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data High-level input voltage</source>
        <translation>資料高電位輸入電壓</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clock Max input voltage</source>
        <translation>時脈最大輸入電壓</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clock Min input voltage</source>
        <translation>時脈最小輸入電壓</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Max input voltage</source>
        <translation>資料最大輸入電壓</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Min input voltage</source>
        <translation>資料最小輸入電壓</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clock Margin Low voltage</source>
        <translation>時脈低電位雜訊裕度電壓</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clock Margin High voltage</source>
        <translation>時脈高電位雜訊裕度電壓</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Margin Low voltage</source>
        <translation>資料低電位雜訊裕度電壓</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Margin High voltage</source>
        <translation>資料高電位雜訊裕度電壓</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clock Low-level output voltage</source>
        <translation>時脈低電位輸出電壓</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clock High-level output voltage</source>
        <translation>時脈高電位輸出電壓</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Low-level output voltage</source>
        <translation>資料低電位輸出電壓</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data High-level output voltage</source>
        <translation>資料高電位輸出電壓</translation>
    </message>
    <message>
        <location filename="../../common/validation/limits/i2s_limits.cpp" line="+45"/>
        <source>SCK High Period</source>
        <translation>SCK 高電位週期</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SCK Low Period</source>
        <translation>SCK 低電位週期</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SCK Rise Time</source>
        <translation>SCK 上升時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SCK Fall Time</source>
        <translation>SCK 下降時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SCK-WS Delay Time</source>
        <translation>SCK 至 WS 延遲時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SCK-Data Delay Time</source>
        <translation>SCK 至資料延遲時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SCK Duty Cycle</source>
        <translation>SCK 工作週期</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WS Setup Time</source>
        <translation>WS 建立時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WS Hold Time</source>
        <translation>WS 保持時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WS Duty Cycle</source>
        <translation>WS 工作週期</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../common/validation/limits/i3c_limits.cpp" line="+43"/>
        <source>Data Setup Time</source>
        <translation>資料建立時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../common/validation/limits/i3c_limits.cpp" line="+1"/>
        <source>Data Hold Time</source>
        <translation>資料保持時間</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>SCK Frequency</source>
        <translation>SCK 頻率</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../common/validation/limits/rffe_limits.cpp" line="+162"/>
        <source>Low-Level Voltage</source>
        <translation>低電位電壓</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../common/validation/limits/rffe_limits.cpp" line="+1"/>
        <source>High-Level Voltage</source>
        <translation>高電位電壓</translation>
    </message>
    <message>
        <location filename="../../common/validation/limits/i3c_limits.cpp" line="-17"/>
        <source>SCL Clock Frequency when communicating with I2C Legacy Devices</source>
        <translation>與傳統 I2C 裝置通訊時的 SCL 時脈頻率</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SCL Clock Frequency</source>
        <translation>SCL 時脈頻率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HDR-BT SCL Clock Frequency</source>
        <translation>HDR-BT SCL 時脈頻率</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Setup Time for a Repeated START</source>
        <translation>重複 START 建立時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hold Time for a (Repeated) START</source>
        <translation>(重複) START 保持時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SCL Clock Low Period</source>
        <translation>SCL 時脈低電位週期</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SCL Clock Low Period as seen at the receiver</source>
        <translation>接收端所見的 SCL 時脈低電位週期</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SCL Clock High Period</source>
        <translation>SCL 時脈高電位週期</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SCL Clock High Period as seen at the receiver</source>
        <translation>接收端所見的 SCL 時脈高電位週期</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>SCL Signal Rise Time</source>
        <translation>SCL 訊號上升時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SCL Signal Fall Time</source>
        <translation>SCL 訊號下降時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDA Signal Rise Time</source>
        <translation>SDA 訊號上升時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDA Signal Rise Time (Open Drain)</source>
        <translation>SDA 訊號上升時間（開汲極）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDA Signal Fall Time</source>
        <translation>SDA 訊號下降時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setup Time for STOP</source>
        <translation>STOP 建立時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bus Free Time Between a STOP and a START</source>
        <translation>STOP 與 START 之間的匯流排閒置時間</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pulse Width of Spikes that Spike Filter Must Suppress</source>
        <translation>突波濾波器須抑制的突波脈寬</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SCL Clock Low Period in Open Drain Mode</source>
        <translation>開汲極模式下 SCL 時脈低電位週期</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>SCL Clock Low Period as seen at the receiver in Open Drain Mode</source>
        <translation>開汲極模式下接收端所見的 SCL 時脈低電位週期</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>High Period of SCL Clock (for First Broadcast Address)</source>
        <translation>SCL 時脈高電位週期（第一個廣播位址）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SCL Clock High Period (for Mixed Bus) in Open Drain Mode</source>
        <translation>開汲極模式下 SCL 時脈高電位週期（混合匯流排）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SCL Clock High Period (for Mixed Bus) as seen at the receiver in Open Drain Mode</source>
        <translation>開汲極模式下接收端所見的 SCL 時脈高電位週期（混合匯流排）</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>SCL Clock High Period (for Pure Bus) in Open Drain Mode</source>
        <translation>開汲極模式下 SCL 時脈高電位週期（純匯流排）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SCL Clock High Period (for Pure Bus) as seen at the receiver in Open Drain Mode</source>
        <translation>開汲極模式下接收端所見的 SCL 時脈高電位週期（純匯流排）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SDA Data Fall Time in Open Drain Mode</source>
        <translation>開汲極模式下 SDA 資料下降時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDA Data Setup Time During Open Drain Mode</source>
        <translation>開汲極模式下 SDA 資料建立時間</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clock After START (S) Condition</source>
        <translation>START (S) 條件後至時脈的時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clock Before STOP (P) Condition</source>
        <translation>時脈至 STOP (P) 條件的時間</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Active Controller to Secondary Controller Overlap time during handoff</source>
        <translation>交接期間主動控制器與次要控制器的重疊時間</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bus Available Condition</source>
        <translation>匯流排可用條件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bus Idle Condition</source>
        <translation>匯流排閒置條件</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time Internal Where New Controller Not Driving SDA Low</source>
        <translation>新控制器未將 SDA 拉低的時間間隔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SCL Clock Low Period in Push-Pull Mode</source>
        <translation>推挽模式下 SCL 時脈低電位週期</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SCL Clock Low Period as seen at the receiver in Push-Pull Mode</source>
        <translation>推挽模式下接收端所見的 SCL 時脈低電位週期</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SCL Clock High Period (for Mixed Bus) in Push-Pull Mode</source>
        <translation>推挽模式下 SCL 時脈高電位週期（混合匯流排）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SCL Clock High Period (for Mixed Bus) as seen at the receiver in Push-Pull Mode</source>
        <translation>推挽模式下接收端所見的 SCL 時脈高電位週期（混合匯流排）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>SCL Clock High Period (for Pure Bus) in Push-Pull Mode</source>
        <translation>推挽模式下 SCL 時脈高電位週期（純匯流排）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SCL Clock High Period (for Pure Bus) as seen at the receiver in Push-Pull Mode</source>
        <translation>推挽模式下接收端所見的 SCL 時脈高電位週期（純匯流排）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clock in to Data Out for Target</source>
        <translation>目標裝置時脈輸入至資料輸出時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SCL Clock Rise Time in Push-Pull Mode</source>
        <translation>推挽模式下 SCL 時脈上升時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SCL Clock Fall Time in Push-Pull Mode</source>
        <translation>推挽模式下 SCL 時脈下降時間</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SDA Signal Data Hold in Push-Pull Mode (Controller)</source>
        <translation>推挽模式下 SDA 訊號資料保持時間（控制器）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SDA Signal Data Hold in Push-Pull Mode (Target)</source>
        <translation>推挽模式下 SDA 訊號資料保持時間（目標裝置）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDA Signal Data Setup in Push-Pull Mode</source>
        <translation>推挽模式下 SDA 訊號資料建立時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clock After Repeated START (Sr) Condition</source>
        <translation>重複 START (Sr) 條件後至時脈的時間</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clock Before Repeated START (Sr) Condition</source>
        <translation>時脈至重複 START (Sr) 條件的時間</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Controller to Target Hand Off Delay</source>
        <translation>控制器至目標裝置交接延遲</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delay Bytes during Read (for Data Block Delay mechanism)</source>
        <translation>讀取期間的延遲位元組（資料區塊延遲機制）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edge-to-Edge Period</source>
        <translation>邊緣間週期</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Allow Difference Between Signals for &apos;Simultaneous&apos; Change</source>
        <translation>訊號「同時」變化所允許的差異</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stable Condition Between Signals</source>
        <translation>訊號間穩定條件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time Between Successive Symbols</source>
        <translation>連續符號間的時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbol Clock</source>
        <translation>符號時脈</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../common/validation/limits/spi_limits.cpp" line="+114"/>
        <source>Low-level Voltage</source>
        <translation>低電位電壓</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../common/validation/limits/spi_limits.cpp" line="+2"/>
        <source>High-level Voltage</source>
        <translation>高電位電壓</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low-level Voltage on SDA</source>
        <translation>SDA 低電位電壓</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High-level Voltage on SDA</source>
        <translation>SDA 高電位電壓</translation>
    </message>
    <message>
        <location filename="../../common/validation/limits/pdm_limits.cpp" line="+51"/>
        <source>Low Period of the Clock</source>
        <translation>時脈低電位週期</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>High Period of the Clock</source>
        <translation>時脈高電位週期</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rise time of CLK signal</source>
        <translation>CLK 訊號上升時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fall time of CLK signal</source>
        <translation>CLK 訊號下降時間</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delay time from Clk edge to Data Rise driven</source>
        <translation>Clk 邊緣至資料驅動上升的延遲時間</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delay time from Clk edge to Data Fall driven</source>
        <translation>Clk 邊緣至資料驅動下降的延遲時間</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delay time from Clk edge to Data Rise Valid</source>
        <translation>Clk 邊緣至資料上升有效的延遲時間</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delay time from Clk edge to Data Fall Valid</source>
        <translation>Clk 邊緣至資料下降有效的延遲時間</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data input setup time before the CLK Rise edge</source>
        <translation>CLK 上升緣前的資料輸入建立時間</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data input hold time after the CLK Rise edge</source>
        <translation>CLK 上升緣後的資料輸入保持時間</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data input setup time before the CLK Fall edge</source>
        <translation>CLK 下降緣前的資料輸入建立時間</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data input hold time after the CLK Fall edge</source>
        <translation>CLK 下降緣後的資料輸入保持時間</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Clock frequency</source>
        <translation>時脈頻率</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Low-level input voltage for clock</source>
        <translation>時脈低電位輸入電壓</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>High-level input voltage for clock</source>
        <translation>時脈高電位輸入電壓</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Low-level input voltage for Data</source>
        <translation>資料低電位輸入電壓</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>High-level input voltage for Data</source>
        <translation>資料高電位輸入電壓</translation>
    </message>
    <message>
        <location filename="../../common/validation/limits/rffe_limits.cpp" line="-138"/>
        <source>Clock Output High Time</source>
        <translation>時脈輸出高電位時間</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clock Output Low Time</source>
        <translation>時脈輸出低電位時間</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clock Output Transition (Rise/Fall) Time</source>
        <translation>時脈輸出轉換（上升/下降）時間</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clock Input High Time</source>
        <translation>時脈輸入高電位時間</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clock Input Low Time</source>
        <translation>時脈輸入低電位時間</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clock Input Transition (Rise/Fall) Time</source>
        <translation>時脈輸入轉換（上升/下降）時間</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>SDATA Skew Relative to SCLK, BOM Master Output</source>
        <translation>SDATA 相對 SCLK 的偏移，BOM 主控端輸出</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>SDATA Output Transition (Rise/Fall) Time, BOM Master</source>
        <translation>SDATA 輸出轉換（上升/下降）時間，BOM 主控端</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Time for Read Data Output Valid from SCLK Rising Edge - Slave</source>
        <translation>SCLK 上升緣至讀取資料輸出有效的時間 - 從屬端</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Read SDATA Output Transition (Rise/Fall) Time - Slave</source>
        <translation>讀取 SDATA 輸出轉換（上升/下降）時間 - 從屬端</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Time for sRead Data Output Valid from SCLK Rising Edge - Slave</source>
        <translation>SCLK 上升緣至 sRead 資料輸出有效的時間 - 從屬端</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>sRead SDATA Output Transition (Rise/Fall) Time - Slave</source>
        <translation>sRead SDATA 輸出轉換（上升/下降）時間 - 從屬端</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>SDATA Setup Time, with respect to SCLK Output - BOM - Read</source>
        <translation>相對 SCLK 輸出的 SDATA 建立時間 - BOM - 讀取</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>SDATA Hold Time, with respect to SCLK Output - BOM - Read</source>
        <translation>相對 SCLK 輸出的 SDATA 保持時間 - BOM - 讀取</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>SDATA Setup Time, with respect to SCLK Output - BOM - sRead</source>
        <translation>相對 SCLK 輸出的 SDATA 建立時間 - BOM - sRead</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>SDATA Hold Time, with respect to SCLK Output - BOM - sRead</source>
        <translation>相對 SCLK 輸出的 SDATA 保持時間 - BOM - sRead</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>SDATA Setup Time, with respect to SCLK Input - Slave (or non-BOM)</source>
        <translation>相對 SCLK 輸入的 SDATA 建立時間 - 從屬端（或非 BOM）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>SDATA Hold Time, with respect to SCLK Input - Slave (or non-BOM)</source>
        <translation>相對 SCLK 輸入的 SDATA 保持時間 - 從屬端（或非 BOM）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>(HSDR) Clock Output High Time</source>
        <translation>(HSDR) 時脈輸出高電位時間</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>(HSDR) Clock Output Low Time</source>
        <translation>(HSDR) 時脈輸出低電位時間</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>(HSDR) Clock Output Transition (Rise/Fall) Time</source>
        <translation>(HSDR) 時脈輸出轉換（上升/下降）時間</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>(HSDR) Clock Input High Time</source>
        <translation>(HSDR) 時脈輸入高電位時間</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>(HSDR) Clock Input Low Time</source>
        <translation>(HSDR) 時脈輸入低電位時間</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>(HSDR) Clock Input Transition (Rise/Fall) Time</source>
        <translation>(HSDR) 時脈輸入轉換（上升/下降）時間</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>(HSDR) Time for Read Data Output Valid from SCLK Rising Edge - Slave</source>
        <translation>(HSDR) SCLK 上升緣至讀取資料輸出有效的時間 - 從屬端</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>(HSDR) Read SDATA Output Transition (Rise/Fall) Time - Slave</source>
        <translation>(HSDR) 讀取 SDATA 輸出轉換（上升/下降）時間 - 從屬端</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>(HSDR) Time for sRead Data Output Valid from SCLK Rising Edge - Slave</source>
        <translation>(HSDR) SCLK 上升緣至 sRead 資料輸出有效的時間 - 從屬端</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>(HSDR) sRead SDATA Output Transition (Rise/Fall) Time - Slave</source>
        <translation>(HSDR) sRead SDATA 輸出轉換（上升/下降）時間 - 從屬端</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>(HSDR) SDATA Setup Time, with respect to SCLK Output - BOM - Read</source>
        <translation>(HSDR) 相對 SCLK 輸出的 SDATA 建立時間 - BOM - 讀取</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>(HSDR) SDATA Hold Time, with respect to SCLK Output - BOM - Read</source>
        <translation>(HSDR) 相對 SCLK 輸出的 SDATA 保持時間 - BOM - 讀取</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>(HSDR) SDATA Setup Time, with respect to SCLK Output - BOM - sRead</source>
        <translation>(HSDR) 相對 SCLK 輸出的 SDATA 建立時間 - BOM - sRead</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>(HSDR) SDATA Hold Time, with respect to SCLK Output - BOM - sRead</source>
        <translation>(HSDR) 相對 SCLK 輸出的 SDATA 保持時間 - BOM - sRead</translation>
    </message>
    <message>
        <location line="+29"/>
        <location filename="../../common/validation/limits/spmi_limits.cpp" line="+48"/>
        <source>SCLK Frequency</source>
        <translation>SCLK 頻率</translation>
    </message>
    <message>
        <location filename="../../common/validation/limits/smbus_limits.cpp" line="+50"/>
        <source>Cumulative clock low extend time (slave device)</source>
        <translation>累計時脈低電位延展時間（從屬裝置）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cumulative clock low extend time (target device)</source>
        <translation>累計時脈低電位延展時間（目標裝置）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cumulative clock low extend time (master device)</source>
        <translation>累計時脈低電位延展時間（主控裝置）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cumulative clock low extend time (controller device)</source>
        <translation>累計時脈低電位延展時間（控制器裝置）</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../../common/validation/limits/uart_limits.cpp" line="+42"/>
        <source>Low-level input voltage</source>
        <translation>低電位輸入電壓</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Low-level bus voltage (VIL,MAX)</source>
        <translation>低電位匯流排電壓 (VIL,MAX)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../common/validation/limits/uart_limits.cpp" line="+2"/>
        <source>High-level input voltage</source>
        <translation>高電位輸入電壓</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>High-level bus voltage (VIH,MIN to VDD)</source>
        <translation>高電位匯流排電壓 (VIH,MIN 至 VDD)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max input voltage</source>
        <translation>最大輸入電壓</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Min input voltage</source>
        <translation>最小輸入電壓</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>SCL clock frequency</source>
        <translation>SCL 時脈頻率</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SMBus operating frequency</source>
        <translation>SMBus 工作頻率</translation>
    </message>
    <message>
        <location filename="../../common/validation/limits/spi_limits.cpp" line="-88"/>
        <source>SDI Setup Time</source>
        <translation>SDI 建立時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDI Hold Time</source>
        <translation>SDI 保持時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDI Output Delay Time</source>
        <translation>SDI 輸出延遲時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDO Setup Time</source>
        <translation>SDO 建立時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDO Hold Time</source>
        <translation>SDO 保持時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDO Output Delay Time</source>
        <translation>SDO 輸出延遲時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SCLK Clock High Time</source>
        <translation>SCLK 時脈高電位時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SCLK Clock Low Time</source>
        <translation>SCLK 時脈低電位時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SCLK Duty Cycle</source>
        <translation>SCLK 工作週期</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CS Chip Select Setup Time</source>
        <translation>CS 晶片選擇建立時間</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CS Chip Select Hold Time</source>
        <translation>CS 晶片選擇保持時間</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chip Select Deselect time</source>
        <translation>晶片選擇解除時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SCLK Clock Rise Time</source>
        <translation>SCLK 時脈上升時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SCLK Clock Fall Time</source>
        <translation>SCLK 時脈下降時間</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>SDA Setup Time</source>
        <translation>SDA 建立時間</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SDA Hold Time</source>
        <translation>SDA 保持時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDA Output Delay Time</source>
        <translation>SDA 輸出延遲時間</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+6"/>
        <source>CS Chip Select Deselect Time</source>
        <translation>CS 晶片選擇解除時間</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>CSChip Select Deselect Time</source>
        <translation>CS 晶片選擇解除時間</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SCLK Clock Frequency</source>
        <translation>SCLK 時脈頻率</translation>
    </message>
    <message>
        <location filename="../../common/validation/limits/spmi_limits.cpp" line="-25"/>
        <source>SCLK Output High Time</source>
        <translation>SCLK 輸出高電位時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SCLK Output Low Time</source>
        <translation>SCLK 輸出低電位時間</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SCLK Output Transition (Rise/Fall) Time</source>
        <translation>SCLK 輸出轉換（上升/下降）時間</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>SDATA Output Transition (Rise/Fall) Time</source>
        <translation>SDATA 輸出轉換（上升/下降）時間</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SDATA Output Valid Time</source>
        <translation>SDATA 輸出有效時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDATA Setup Time</source>
        <translation>SDATA 建立時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDATA Hold Time</source>
        <translation>SDATA 保持時間</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Output Low-Level Voltage (0 to 0.2 x VIO)</source>
        <translation>輸出低電位電壓（0 至 0.2 x VIO）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Output High-Level Voltage (0.8 x VIO to VIO)</source>
        <translation>輸出高電位電壓（0.8 x VIO 至 VIO）</translation>
    </message>
    <message>
        <location filename="../../common/validation/limits/uart_limits.cpp" line="-12"/>
        <source>Actual measured baud rate</source>
        <translation>實測鮑率</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edge rise time</source>
        <translation>邊緣上升時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edge fall time</source>
        <translation>邊緣下降時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High time</source>
        <translation>高電位時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low time</source>
        <translation>低電位時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bit time (one bit period)</source>
        <translation>位元時間（一個位元週期）</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Peak high voltage</source>
        <translation>高電位峰值電壓</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak low voltage</source>
        <translation>低電位峰值電壓</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Baud rate for UART</source>
        <translation>UART 鮑率</translation>
    </message>
    <message>
        <location filename="../../apicore/analysers/i3c/i3c_ev.cpp" line="+89"/>
        <source>Unsupported: spike-filter suppression requires receiver-response evidence.</source>
        <translation>不支援：突波濾波器的抑制需要接收端回應的證據。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unsupported: HDR-BT controller/target hand-off boundaries are not provided by this EV decoder interface.</source>
        <translation>不支援：此 EV 解碼器介面不提供 HDR-BT 控制器/目標裝置交接的邊界。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unsupported: HDR-BT Delay byte decoding is not implemented; the quantity is bytes, not time.</source>
        <translation>不支援：尚未實作 HDR-BT 延遲位元組的解碼；此量以位元組計，而非時間。</translation>
    </message>
</context>
<context>
    <name>EvWizardPage</name>
    <message>
        <location filename="../../app/validation/pages/ev_page.cpp" line="+13"/>
        <source>The previous settings have been changed. 
Do you want to overwrite the settings to default?</source>
        <translation>先前的設定已變更。
是否要以預設值覆寫設定？</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Overwrite</source>
        <translation>覆寫</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ExclusionController</name>
    <message>
        <location filename="../../app/validation/run/exclusion_controller.cpp" line="+157"/>
        <source>Tab %1 (stale)</source>
        <translation>分頁 %1（已過時）</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <location filename="../../app/files/file_commands.cpp" line="+64"/>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>File Load Error</source>
        <translation>檔案載入錯誤</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+153"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <location line="-146"/>
        <source>bytes %1 to %2</source>
        <translation>位元組 %1 至 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Some settings of the reference&apos;s file could not be read, and the reference takes the defaults for them: %1.</source>
        <translation>參考波形檔案中有些設定無法讀取，參考波形對這些設定使用預設值：%1。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Some of the last user settings could not be read, and the defaults are used for them: %1.</source>
        <translation>上次的使用者設定中有些無法讀取，這些設定使用預設值：%1。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Some settings of the file could not be read and were left as they were: %1.</source>
        <translation>檔案中有些設定無法讀取，已保持原樣：%1。</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>File format invalid!</source>
        <translation>檔案格式無效！</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This file was saved by Orvek LYR (Logic Analyzer / Protocol Analyzer).</source>
        <translation>此檔案由 Orvek LYR（邏輯分析儀 / 協定分析儀）儲存。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This file was saved by software with higher version, please update the software to open this file.</source>
        <translation>此檔案由較新版本的軟體儲存，請更新軟體後再開啟。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file may be corrupted, truncated, or in an unexpected format, please contact your file provider.</source>
        <translation>檔案可能已損毀、不完整或格式不符，請聯絡檔案提供者。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is not a regular file, so it cannot be opened.</source>
        <translation>這不是一般檔案，因此無法開啟。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to open new file since there are too many subwindows.</source>
        <translation>子視窗過多，無法開啟新檔案。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The working directory has no room for the waveforms of this file. Make room there, or choose another working directory, and open it again.</source>
        <translation>工作資料夾沒有空間存放此檔案的波形。請在該資料夾騰出空間，或選擇其他工作資料夾，然後重新開啟。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unknown Error!</source>
        <translation>未知的錯誤！</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File saving failed. Please check your permission or close the opening file</source>
        <translation>檔案儲存失敗，請檢查權限或關閉已開啟的檔案</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The last user settings could not be read from %1, so the defaults are used.</source>
        <translation>無法從 %1 讀取上次的使用者設定，因此使用預設設定。</translation>
    </message>
</context>
<context>
    <name>Folders</name>
    <message>
        <location filename="../../common/settings/folders.cpp" line="+46"/>
        <source>Config File Read Failed!</source>
        <translation>設定檔讀取失敗！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Assigned directory not reachable!!</source>
        <translation>無法存取指定的資料夾！！</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Directory not found</source>
        <translation>找不到資料夾</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to access doucment folder, software environment settings might fail or not working normally</source>
        <translation>無法存取文件資料夾，軟體環境設定可能失效或無法正常運作</translation>
    </message>
</context>
<context>
    <name>FontSettingDlg</name>
    <message>
        <location filename="../../common/widgets/font_setting_dlg.cpp" line="+45"/>
        <source>Font Settings</source>
        <translation>字型設定</translation>
    </message>
</context>
<context>
    <name>FontSettingModel</name>
    <message>
        <location filename="../../common/settings/user_fonts.h" line="+19"/>
        <source>Waveform Subwindow</source>
        <translation>波形子視窗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Menubar and Control Panel</source>
        <translation>功能列與控制面板</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Report Window</source>
        <translation>報告視窗</translation>
    </message>
    <message>
        <location filename="../../common/widgets/font_setting_dlg.cpp" line="-5"/>
        <source>Text Position</source>
        <translation>文字位置</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Font</source>
        <translation>字型</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Size</source>
        <translation>大小</translation>
    </message>
</context>
<context>
    <name>FormBinder</name>
    <message>
        <location filename="../../app/trigger/framework/bound_form.cpp" line="+98"/>
        <source>&quot;%1&quot; cannot be taken: %2
Mend it, or leave with Cancel.</source>
        <translation>無法採用「%1」：%2
請修正，或按「取消」離開。</translation>
    </message>
</context>
<context>
    <name>HtmlReportWriter</name>
    <message>
        <location filename="../../report/html/html_report_sections.cpp" line="+19"/>
        <location line="+75"/>
        <source>Top</source>
        <translation>回到頂端</translation>
    </message>
    <message>
        <location line="-62"/>
        <source>Histogram</source>
        <translation>直方圖</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value Range</source>
        <translation>數值範圍</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Occurance Count</source>
        <translation>出現次數</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Detail Report Row: %1, Test Index: %2</source>
        <translation>詳細報告列：%1，測試索引：%2</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+22"/>
        <source>Description:</source>
        <translation>說明：</translation>
    </message>
    <message>
        <location line="-5"/>
        <location filename="../../report/html/html_report_writer.cpp" line="+16"/>
        <source>Pass</source>
        <translation>通過</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../report/html/html_report_writer.cpp" line="+1"/>
        <source>Fail</source>
        <translation>失敗</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+59"/>
        <source>Test Result:</source>
        <translation>測試結果：</translation>
    </message>
    <message>
        <location line="-35"/>
        <source>Total Error</source>
        <translation>錯誤總數</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wave Index</source>
        <translation>波形索引</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frame Index</source>
        <translation>訊框索引</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Link to Image</source>
        <translation>連結至圖片</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reference Index:</source>
        <translation>參考索引：</translation>
    </message>
    <message>
        <location line="+26"/>
        <location filename="../../app/validation/reports/report_pages.cpp" line="+126"/>
        <source>Min</source>
        <translation>最小值</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/validation/reports/report_pages.cpp" line="+0"/>
        <source>Max</source>
        <translation>最大值</translation>
    </message>
    <message>
        <location filename="../../report/html/html_report_writer.cpp" line="-1"/>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Select Display:</source>
        <translation>選擇顯示：</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Index</source>
        <translation>索引</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Waveform:</source>
        <translation>波形：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overlap Waveform:</source>
        <translation>重疊波形：</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Total:</source>
        <translation>總計：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pass:</source>
        <translation>通過：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fail:</source>
        <translation>失敗：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not judged:</source>
        <translation>未判定：</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Overview Results:</source>
        <translation>總覽結果：</translation>
    </message>
    <message>
        <location filename="../../app/validation/reports/report_pages.cpp" line="-26"/>
        <source>Not present in the captured traffic, so no value was measured.</source>
        <translation>擷取的訊號中未出現此項目，因此未量測到數值。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No limit is set, so no value was judged.</source>
        <translation>未設定限值，因此未判定任何數值。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Test Instrument Model</source>
        <translation>測試儀器型號</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test Instruments Serial Number</source>
        <translation>測試儀器序號</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test Date</source>
        <translation>測試日期</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S/W Version</source>
        <translation>軟體版本</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Limit Min</source>
        <translation>下限</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Limit Max</source>
        <translation>上限</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mean</source>
        <translation>平均值</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard Deviation</source>
        <translation>標準差</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Count</source>
        <translation>次數</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+29"/>
        <source>Margin Min</source>
        <translation>下限裕度</translation>
    </message>
    <message>
        <location line="-29"/>
        <location line="+30"/>
        <source>Margin Max</source>
        <translation>上限裕度</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Protocol</source>
        <translation>協定</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Reference File Name</source>
        <translation>參考檔案名稱</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waveform Index</source>
        <translation>波形索引</translation>
    </message>
</context>
<context>
    <name>LIN_Trigger</name>
    <message>
        <location filename="../../app/trigger/buses/lin_trigger.cpp" line="+11"/>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Rate</source>
        <translation>資料速率</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>bps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LIN 1.3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>LIN 2.2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Simple Trigger</source>
        <translation>簡易觸發</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start of frame</source>
        <translation>訊框開始</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End of frame</source>
        <translation>訊框結束</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data frame</source>
        <translation>資料訊框</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wake up frame</source>
        <translation>喚醒訊框</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sync frame</source>
        <translation>同步訊框</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error Trigger</source>
        <translation>錯誤觸發</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sync error</source>
        <translation>同步錯誤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parity error</source>
        <translation>同位錯誤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop bit error</source>
        <translation>停止位元錯誤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checksum error</source>
        <translation>檢查碼錯誤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checksum mode</source>
        <translation>檢查碼模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Classic</source>
        <translation>經典型</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enhanced</source>
        <translation>增強型</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Parity</source>
        <translation>同位檢查</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Data Length</source>
        <translation>資料長度</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Data</source>
        <translation>資料</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Byte %1</source>
        <translation>位元組 %1</translation>
    </message>
</context>
<context>
    <name>LPC_TrigObjWidget</name>
    <message>
        <location filename="../../common/clause/buses/lpc_cycle_types.cpp" line="+15"/>
        <source>XXXXb Don&apos;t Care</source>
        <translation>XXXXb 無關</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Start of Frame</source>
        <translation>訊框起始</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I/O Read</source>
        <translation>I/O 讀取</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I/O Write</source>
        <translation>I/O 寫入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Memory Read</source>
        <translation>記憶體讀取</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Memory Write</source>
        <translation>記憶體寫入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DMA Read</source>
        <translation>DMA 讀取</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DMA Write</source>
        <translation>DMA 寫入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Firmware Memory Read</source>
        <translation>韌體記憶體讀取</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Firmware Memory Write</source>
        <translation>韌體記憶體寫入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bus Master 0 - I/O Read</source>
        <translation>匯流排主控 0 - I/O 讀取</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bus Master 0 - I/O Write</source>
        <translation>匯流排主控 0 - I/O 寫入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bus Master 0 - Memory Read</source>
        <translation>匯流排主控 0 - 記憶體讀取</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bus Master 0 - Memory Write</source>
        <translation>匯流排主控 0 - 記憶體寫入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bus Master 1 - I/O Read</source>
        <translation>匯流排主控 1 - I/O 讀取</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bus Master 1 - I/O Write</source>
        <translation>匯流排主控 1 - I/O 寫入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bus Master 1 - Memory Read</source>
        <translation>匯流排主控 1 - 記憶體讀取</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bus Master 1 - Memory Write</source>
        <translation>匯流排主控 1 - 記憶體寫入</translation>
    </message>
</context>
<context>
    <name>LPC_Trigger</name>
    <message>
        <location filename="../../app/trigger/buses/lpc_trigger.cpp" line="+59"/>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LCLK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>LFRAME#</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LAD[0]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>LAD[1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LAD[2]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>LAD[3]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>AUX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Clock Edge</source>
        <translation>時脈邊緣</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Falling Edge</source>
        <translation>下降緣</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rising Edge</source>
        <translation>上升緣</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error Trigger</source>
        <translation>錯誤觸發</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>START Error</source>
        <translation>START 錯誤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CT/DIR Error</source>
        <translation>CT/DIR 錯誤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ADDR. Error
(Bus Master)</source>
        <translation>位址錯誤
(匯流排主控)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Channel Error
(DMA)</source>
        <translation>通道錯誤
(DMA)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size Error</source>
        <translation>大小錯誤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MSize Error</source>
        <translation>MSize 錯誤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sync Error</source>
        <translation>同步錯誤</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Cycle Type</source>
        <translation>週期類型</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Clk#</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Data Offset</source>
        <translation>資料偏移</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fix Offset</source>
        <translation>固定偏移</translation>
    </message>
</context>
<context>
    <name>LaChSetting</name>
    <message>
        <location filename="../../app/dialogs/logic/la_ch_setting_dlg.cpp" line="+36"/>
        <source>Digital Channel Settings</source>
        <translation>數位通道設定</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Group Bus</source>
        <translation>群組匯流排</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Quick Setup</source>
        <translation>快速設定</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User Defined</source>
        <translation>使用者自訂</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Swap MSB/LSB order</source>
        <translation>交換 MSB/LSB 順序</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MSB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>LSB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LaChannelTrigger</name>
    <message>
        <location filename="../../app/trigger/logic/la_channel_trigger.cpp" line="+18"/>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Any</source>
        <translation>任意</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rising</source>
        <translation>上升</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Falling</source>
        <translation>下降</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Either</source>
        <translation>任一</translation>
    </message>
</context>
<context>
    <name>LaDecodeReport</name>
    <message>
        <location filename="../../analysis/decode/la_decode_report.cpp" line="+11"/>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Timestamp</source>
        <translation>時間戳記</translation>
    </message>
</context>
<context>
    <name>LaneLookRows</name>
    <message>
        <location filename="../../app/dialogs/logic/lane_look.cpp" line="+22"/>
        <source>Hex</source>
        <translation>十六進位</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dec</source>
        <translation>十進位</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oct</source>
        <translation>八進位</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bin</source>
        <translation>二進位</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ASCII</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Analog</source>
        <translation>類比</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Analog(2&apos; Comp.)</source>
        <translation>類比（二補數）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value(2&apos; Comp.)</source>
        <translation>值（二補數）</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display Value Type</source>
        <translation>顯示數值類型</translation>
    </message>
</context>
<context>
    <name>LimitPage</name>
    <message>
        <location filename="../../app/validation/pages/limit_page.cpp" line="+46"/>
        <source>Customized EV Parameter:</source>
        <translation>自訂驗證參數：</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Frequency</source>
        <translation>頻率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voltage</source>
        <translation>電壓</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Description</source>
        <translation>說明</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Min</source>
        <translation>最小值</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Max</source>
        <translation>最大值</translation>
    </message>
</context>
<context>
    <name>LimitSection</name>
    <message>
        <location filename="../../app/validation/pages/limit_section.cpp" line="+38"/>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Deselect All</source>
        <translation>全部取消選取</translation>
    </message>
</context>
<context>
    <name>MDIO_Trigger</name>
    <message>
        <location filename="../../app/trigger/buses/mdio_trigger.cpp" line="+26"/>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MDC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MDIO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clock Latch on</source>
        <translation>時脈鎖存於</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rising Edge</source>
        <translation>上升緣</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Falling Edge</source>
        <translation>下降緣</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Preamble</source>
        <translation>前導碼</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>bit(s)</source>
        <translation>位元</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Simple Trigger</source>
        <translation>簡易觸發</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start of frame</source>
        <translation>訊框開始</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop of frame</source>
        <translation>訊框結束</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TA Error</source>
        <translation>TA 錯誤</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../common/clause/buses/mdio_clause_struct.cpp" line="+21"/>
        <location line="+5"/>
        <location line="+3"/>
        <location filename="../../app/trigger/buses/mdio_trigger.cpp" line="+0"/>
        <source>Any</source>
        <translation>任意</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>00 (Address)</source>
        <translation>00 (位址)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>01 (Write)</source>
        <translation>01 (寫入)</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>10 (Post Read Inc Addr)</source>
        <translation>10 (讀取後位址遞增)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>11 (Read)</source>
        <translation>11 (讀取)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>10 (Read)</source>
        <translation>10 (讀取)</translation>
    </message>
    <message>
        <location filename="../../app/trigger/buses/mdio_trigger.cpp" line="+0"/>
        <source>00 (Clause45)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>01 (Clause22)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PHYADR (P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>REGADR (R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DATA</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MII_Trigger</name>
    <message>
        <location filename="../../app/trigger/buses/mii_trigger.cpp" line="+28"/>
        <source>Standard Settings</source>
        <translation>標準設定</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Clk Latch</source>
        <translation>時脈鎖存</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rising</source>
        <translation>上升</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Falling</source>
        <translation>下降</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+4"/>
        <source>CLK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+4"/>
        <source>C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-3"/>
        <source>EN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+4"/>
        <source>CTL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+4"/>
        <source>ER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-3"/>
        <source>COL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+74"/>
        <source>TX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-73"/>
        <location line="+73"/>
        <source>RX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-61"/>
        <source>Data Settings:</source>
        <translation>資料設定：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Simple Trigger</source>
        <translation>簡易觸發</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start of frame</source>
        <translation>訊框開始</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End of frame</source>
        <translation>訊框結束</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Format Error</source>
        <translation>格式錯誤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frame Error</source>
        <translation>訊框錯誤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CRC Error</source>
        <translation>CRC 錯誤</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rising Error Pin</source>
        <translation>錯誤腳位上升</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Collision</source>
        <translation>碰撞</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Carrier Extend Error</source>
        <translation>載波延伸錯誤</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Carrier Extend</source>
        <translation>載波延伸</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>False indication</source>
        <translation>錯誤指示</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>I/O Channel Settings</source>
        <translation>I/O 通道設定</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>TX/RX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data</source>
        <translation>資料</translation>
    </message>
</context>
<context>
    <name>MINILED_Trigger</name>
    <message>
        <location filename="../../app/trigger/buses/miniled_trigger.cpp" line="+33"/>
        <source>This is no word of %1 bits: type its hexadecimal digits, X for any.</source>
        <translation>這不是 %1 位元的字組：請輸入其十六進位數字，X 代表任意值。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DCLK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data</source>
        <translation>資料</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DCLK Rate</source>
        <translation>DCLK 速率</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Option (GCLK)</source>
        <translation>選項 (GCLK)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Magnification</source>
        <translation>放大倍率</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Latch data</source>
        <translation>鎖存資料</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rising</source>
        <translation>上升</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Falling</source>
        <translation>下降</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DDR mode</source>
        <translation>DDR 模式</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Delay</source>
        <translation>延遲</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>sample</source>
        <translation>取樣點</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Command (LE high)</source>
        <translation>命令（LE 為高）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DCLK edge count</source>
        <translation>DCLK 邊緣數</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Data (LE low)</source>
        <translation>資料（LE 為低）</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Word size</source>
        <translation>字組大小</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+18"/>
        <source>bits</source>
        <translation>位元</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Data Shift</source>
        <translation>資料移位</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../app/mainwindow/main_window.cpp" line="+70"/>
        <source>Preparing Environment</source>
        <translation>正在準備環境</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Loading Environment Settings</source>
        <translation>正在載入環境設定</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Detecting H/W Connection</source>
        <translation>正在偵測硬體連線</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Initializing Environment Components</source>
        <translation>正在初始化環境元件</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Exit Software</source>
        <translation>結束程式</translation>
    </message>
    <message>
        <location filename="../../app/context/menu_tools.cpp" line="+23"/>
        <source>Customize</source>
        <translation>自訂</translation>
    </message>
    <message>
        <location filename="../../app/controls/standard_triggers.cpp" line="+16"/>
        <source>Edge</source>
        <translation>邊緣</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video</source>
        <translation>視訊</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Width</source>
        <translation>脈寬</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Runt</source>
        <translation>矮脈衝</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pattern / State</source>
        <translation>碼型 / 狀態</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>State</source>
        <translation>狀態</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timeout</source>
        <translation>逾時</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transition</source>
        <translation>轉換時間</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Setup / Hold</source>
        <translation>建立 / 保持</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>B-Trigger</source>
        <translation>B 觸發</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B-Event</source>
        <translation>B 事件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Window</source>
        <translation>視窗</translation>
    </message>
    <message>
        <location filename="../../app/controls/acquire_panel.cpp" line="+55"/>
        <location line="+24"/>
        <source>Sample</source>
        <translation>取樣</translation>
    </message>
    <message>
        <location line="-23"/>
        <location line="+24"/>
        <source>Average</source>
        <translation>平均</translation>
    </message>
    <message>
        <location line="-20"/>
        <location line="+22"/>
        <source>Peak Detect</source>
        <translation>峰值偵測</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>High Resolution</source>
        <translation>高解析度</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>bit</source>
        <translation>位元</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+26"/>
        <source>bits</source>
        <translation>位元</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Signal path compensation (SPC)</source>
        <translation>訊號路徑補償 (SPC)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ADC Fine Gain compensation</source>
        <translation>ADC 增益微調補償</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore to factory settings</source>
        <translation>恢復出廠設定</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Envelope</source>
        <translation>包絡</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>HiRes</source>
        <translation>高解析度</translation>
    </message>
    <message>
        <location line="+23"/>
        <location filename="../../app/controls/cursor_display_panel.cpp" line="+128"/>
        <location line="+43"/>
        <location line="+12"/>
        <location line="+33"/>
        <location filename="../../app/controls/standard_triggers.cpp" line="+135"/>
        <source>OFF</source>
        <translation>關閉</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../app/controls/cursor_display_panel.cpp" line="-87"/>
        <location line="+54"/>
        <location line="+31"/>
        <location line="+1"/>
        <source>ON</source>
        <translation>開啟</translation>
    </message>
    <message>
        <location filename="../../app/controls/trigger_type_menu.cpp" line="+22"/>
        <source>Source From OSQ</source>
        <translation>訊號源：OSQ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Source From LA</source>
        <translation>訊號源：LA</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>LA POD Not Connected!</source>
        <translation>LA 探棒未連接！</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Edge (LA)</source>
        <translation>邊緣 (LA)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protocol</source>
        <translation>協定</translation>
    </message>
    <message>
        <location filename="../../app/remote/commands/display_commands.cpp" line="+61"/>
        <source>Show</source>
        <translation>顯示</translation>
    </message>
    <message>
        <location filename="../../app/validation/results/modified_report.cpp" line="+135"/>
        <location filename="../../app/validation/results/result_cells.cpp" line="+22"/>
        <source>Pass</source>
        <translation>通過</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/validation/results/result_cells.cpp" line="+3"/>
        <source>Fail</source>
        <translation>失敗</translation>
    </message>
    <message>
        <location filename="../../app/controls/cursor_display_panel.cpp" line="-156"/>
        <source>Sample Rate</source>
        <translation>取樣率</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Horizontal Position</source>
        <translation>水平位置</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Record Length</source>
        <translation>記錄長度</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Trigger Type</source>
        <translation>觸發類型</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ADC Bits</source>
        <translation>ADC 位元數</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Digital Channel</source>
        <translation>數位通道</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled</source>
        <translation>已啟用</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disabled</source>
        <translation>已停用</translation>
    </message>
    <message>
        <location line="+46"/>
        <location line="+3"/>
        <location line="+4"/>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <location line="-7"/>
        <location filename="../../app/controls/form/standard_panel_form.cpp" line="+71"/>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../app/controls/form/standard_panel_form.cpp" line="+31"/>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Voltage</source>
        <translation>電壓</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Current</source>
        <translation>電流</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../app/controls/form/standard_panel_form.cpp" line="+98"/>
        <location line="+1"/>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frequency</source>
        <translation>頻率</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../app/controls/form/standard_panel_form.cpp" line="-134"/>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Infinite</source>
        <translation>無限</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Linear</source>
        <translation>線性</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/controls/form/standard_panel_form.cpp" line="+83"/>
        <source>Line</source>
        <translation>線</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dot</source>
        <translation>點</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+31"/>
        <source>Top</source>
        <translation>上方</translation>
    </message>
    <message>
        <location line="-31"/>
        <location line="+32"/>
        <source>Bottom</source>
        <translation>下方</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>High Update Rate Mode</source>
        <translation>高更新率模式</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>The following settings are changed by enabling the High Update Rate mode:</source>
        <translation>啟用高更新率模式會變更下列設定：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The following settings are restored to previous settings:</source>
        <translation>下列設定已恢復為先前的設定：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Settings changed</source>
        <translation>設定已變更</translation>
    </message>
    <message>
        <location filename="../../app/controls/device_startup.cpp" line="+46"/>
        <source>Initializing H/W</source>
        <translation>正在初始化硬體</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>USB connection</source>
        <translation>USB 連線</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For the best experience, please use a USB 3.0 cable and port.</source>
        <translation>為獲得最佳效能，請使用 USB 3.0 傳輸線與連接埠。</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Demo Mode</source>
        <translation>示範模式</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Instrument not found, this program will continue in DEMO mode</source>
        <translation>找不到儀器，本程式將以示範模式繼續執行</translation>
    </message>
    <message>
        <location line="-52"/>
        <location line="+11"/>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <location line="-42"/>
        <source>Another %1 process detected, this program will continue in DEMO mode to avoid device ownership conflict!</source>
        <translation>偵測到另一個 %1 程式正在執行，為避免搶用裝置，本程式將以示範模式繼續執行！</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Unable to connect to the selected device(s)</source>
        <translation>無法連接所選的裝置</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Program terminated</source>
        <translation>程式已終止</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Calibration data corrupted, please restore calibration data back to factory settings to solve this issue, if the problem still exist, please contact your local distributor for further information</source>
        <translation>校正資料已損毀，請將校正資料恢復為出廠設定；若問題仍然存在，請聯絡當地經銷商以取得進一步資訊</translation>
    </message>
    <message>
        <location filename="../../app/controls/form/ribbon_form.cpp" line="+90"/>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save As</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto Save</source>
        <translation>自動儲存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open REF</source>
        <translation>開啟參考波形</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fonts</source>
        <translation>字型</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remote Control</source>
        <translation>遠端控制</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Display</source>
        <translation>顯示</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Interpolation</source>
        <translation>內插</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Draw Type</source>
        <translation>繪圖方式</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zoom View</source>
        <translation>縮放檢視</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Persistence</source>
        <translation>餘暉</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/controls/form/standard_panel_form.cpp" line="-82"/>
        <location filename="../../app/controls/form/validation_panel_form.cpp" line="+72"/>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Screen Layout</source>
        <translation>螢幕配置</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cursor</source>
        <translation>游標</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Group</source>
        <translation>群組</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cursors</source>
        <translation>游標</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vertical Readout</source>
        <translation>垂直讀值</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Horizontal Readout</source>
        <translation>水平讀值</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tracking</source>
        <translation>追蹤</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Acquire</source>
        <translation>擷取</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Acquire Mode</source>
        <translation>擷取模式</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ADC Resolution</source>
        <translation>ADC 解析度</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Roll Mode</source>
        <translation>滾動模式</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../app/mainwindow/instrument_tasks.cpp" line="+68"/>
        <location line="+29"/>
        <source>Calibration</source>
        <translation>校正</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Measure</source>
        <translation>量測</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Measurement</source>
        <translation>量測</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quick List</source>
        <translation>快速清單</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../app/controls/form/standard_panel_form.cpp" line="+29"/>
        <source>Math</source>
        <translation>數學運算</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/controls/form/standard_panel_form.cpp" line="+1"/>
        <source>FFT</source>
        <translation>FFT</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/controls/form/standard_panel_form.cpp" line="-2"/>
        <source>Decode</source>
        <translation>解碼</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Voltmeter</source>
        <translation>電壓表</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Validation</source>
        <translation>驗證</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Electrical Validation</source>
        <translation>電氣驗證</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select EV File</source>
        <translation>選擇驗證檔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replay Capture Log</source>
        <translation>重播擷取記錄</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Power Sequence</source>
        <translation>電源時序</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Demo</source>
        <translation>示範</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Demo Signals</source>
        <translation>示範訊號</translation>
    </message>
    <message>
        <location filename="../../app/controls/form/standard_panel_form.cpp" line="-33"/>
        <source>Run/Stop</source>
        <translation>執行/停止</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start or stop acquiring</source>
        <translation>開始或停止擷取</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/controls/form/validation_panel_form.cpp" line="-15"/>
        <source>Single</source>
        <translation>單次</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Acquire one frame, then stop</source>
        <translation>擷取一個畫面後停止</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Force</source>
        <translation>強制觸發</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Trigger now</source>
        <translation>立即觸發</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/mainwindow/instrument_tasks.cpp" line="-59"/>
        <location line="+15"/>
        <source>Autoset</source>
        <translation>自動設定</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Find scales that fit the signals</source>
        <translation>找出適合訊號的刻度</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/controls/run_controller.cpp" line="+171"/>
        <source>Restore Default Settings</source>
        <translation>恢復預設設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear the traces and their persistence</source>
        <translation>清除波形及其餘暉</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Reference</source>
        <translation>參考波形</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Digital</source>
        <translation>數位</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Time/Div</source>
        <translation>時間/格</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rate</source>
        <translation>取樣率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Length</source>
        <translation>長度</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Trigger</source>
        <translation>觸發</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Advanced</source>
        <translation>進階</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trigger coupling and hold-off</source>
        <translation>觸發耦合與釋抑</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protocol Settings...</source>
        <translation>協定設定...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Source</source>
        <translation>訊號源</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+20"/>
        <source>Level</source>
        <translation>準位</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Method</source>
        <translation>方式</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Slope</source>
        <translation>斜率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Width Time</source>
        <translation>脈寬時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Count</source>
        <translation>次數</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The thresholds are set under &quot;Digital&quot;.</source>
        <translation>臨界值請在「數位」中設定。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>When</source>
        <translation>條件</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>From</source>
        <translation>從</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To</source>
        <translation>到</translation>
    </message>
    <message>
        <location filename="../../app/controls/form/validation_panel_form.cpp" line="-4"/>
        <source>Free Run</source>
        <translation>自由執行</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Free running</source>
        <translation>自由執行中</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/validation/run/exclusion_controller.cpp" line="-9"/>
        <source>Start Test</source>
        <translation>開始測試</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Testing...</source>
        <translation>測試中...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import Test Settings</source>
        <translation>匯入測試設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/validation/run/exclusion_controller.cpp" line="-1"/>
        <source>Re-Analysis</source>
        <translation>重新分析</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Results</source>
        <translation>結果</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Stop Condition</source>
        <translation>停止條件</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>After acquisitions</source>
        <translation>擷取次數達到後</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After failures</source>
        <translation>失敗次數達到後</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Captured Waveforms</source>
        <translation>已擷取波形</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>First</source>
        <translation>第一個</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous</source>
        <translation>上一個</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Next</source>
        <translation>下一個</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last</source>
        <translation>最後一個</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Exclusions</source>
        <translation>排除項目</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Report</source>
        <translation>報告</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Details</source>
        <translation>詳細資料</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <location filename="../../app/controls/horizontal_panel.cpp" line="+87"/>
        <source>Div</source>
        <translation>格</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To Center</source>
        <translation>移至中央</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>(%1 bits @ %2 Ch, Max %3)</source>
        <translation>（%1 位元 @ %2 通道，最高 %3）</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Please input a time (range from %1 to %2)</source>
        <translation>請輸入時間（範圍 %1 至 %2）</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Time/Div Settings</source>
        <translation>時間/格設定</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Horizontal Position Settings</source>
        <translation>水平位置設定</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Please input a sample rate (range from %1 to %2)</source>
        <translation>請輸入取樣率（範圍 %1 至 %2）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample Rate Settings</source>
        <translation>取樣率設定</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow/instrument_tasks.cpp" line="-15"/>
        <location line="+45"/>
        <source>Please wait</source>
        <translation>請稍候</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>No signal found.</source>
        <translation>找不到訊號。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The factory calibration could not be restored.</source>
        <translation>無法恢復出廠校正。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Compensating Signal Path</source>
        <translation>正在補償訊號路徑</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Compensating ADC Fine Gain</source>
        <translation>正在補償 ADC 增益微調</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Or press stop button to stop compensation.</source>
        <translation>或按停止按鈕以停止補償。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The compensation did not complete; the earlier calibration stays.</source>
        <translation>補償未完成，保留先前的校正。</translation>
    </message>
    <message>
        <location filename="../../app/controls/last_environment.cpp" line="+51"/>
        <source>Loading Last User Settings....</source>
        <translation>正在載入上次的使用者設定....</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Load Last User Settings</source>
        <translation>載入上次的使用者設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Software was closed unexpectly while loading Last User Settings!<byte value="xd"/>
    Click Skip to load Default settings.<byte value="xd"/>
    Click Retry to load Last User Settings again.</source>
        <translation>上次載入使用者設定時軟體意外關閉！
    按「略過」載入預設設定。
    按「重試」再次載入上次的使用者設定。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Skip</source>
        <translation>略過</translation>
    </message>
    <message>
        <location filename="../../app/controls/run_controller.cpp" line="+0"/>
        <source>Return every setting of this tab to its default?</source>
        <translation>要將此分頁的所有設定恢復為預設值嗎？</translation>
    </message>
    <message>
        <location filename="../../app/controls/device_startup.cpp" line="+41"/>
        <location filename="../../app/controls/run_controller.cpp" line="+1"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <location filename="../../app/controls/run_controller.cpp" line="+0"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../../app/controls/validation_page.cpp" line="+53"/>
        <source>Waiting for the acquisition under way</source>
        <translation>正在等待進行中的擷取</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading the acquisition</source>
        <translation>正在讀取擷取資料</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Judging the last acquisition</source>
        <translation>正在判定最後一次擷取</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Taking the last results</source>
        <translation>正在取得最後的結果</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+23"/>
        <source>Stopping - waiting for background analysis to finish...</source>
        <translation>正在停止 - 等待背景分析完成...</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Stopping...</source>
        <translation>正在停止...</translation>
    </message>
    <message>
        <location filename="../../app/validation/run/exclusion_panel.cpp" line="+28"/>
        <source>Exclude List (%1)</source>
        <translation>排除清單 (%1)</translation>
    </message>
    <message>
        <location filename="../../app/validation/run/project_commands.cpp" line="+52"/>
        <source>Save Project</source>
        <translation>儲存專案</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>The waveform of acquisition %1 could not be read and is not in the file.</source>
        <translation>第 %1 次擷取的波形無法讀取，未存入檔案。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The waveforms of acquisitions %1 could not be read and are not in the file.</source>
        <translation>第 %1 次擷取的波形無法讀取，未存入檔案。</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The results of this run take about %1, more than the %2 that a project holds, so it cannot be saved. Run fewer acquisitions or a shorter record, and save again.</source>
        <translation>本次執行的結果約佔 %1，超過專案所能容納的 %2，因此無法儲存。請減少擷取次數或縮短記錄長度，然後重新儲存。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The results of this run take more than the %1 that a project holds, so it cannot be saved. Run fewer acquisitions or a shorter record, and save again.</source>
        <translation>本次執行的結果超過專案所能容納的 %1，因此無法儲存。請減少擷取次數或縮短記錄長度，然後重新儲存。</translation>
    </message>
</context>
<context>
    <name>MeasSourceGroup</name>
    <message>
        <location filename="../../analysis/dialogs/meas_source_group.cpp" line="+27"/>
        <source>Source %1</source>
        <translation>訊號源 %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Threshold: </source>
        <translation>臨界值：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Threshold High:</source>
        <translation>高臨界值：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Threshold Low: </source>
        <translation>低臨界值：</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+9"/>
        <source>Rising</source>
        <translation>上升</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+9"/>
        <source>Falling</source>
        <translation>下降</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Start Edge</source>
        <translation>起始邊緣</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Both</source>
        <translation>兩者</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Edge Type</source>
        <translation>邊緣類型</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edge Type:</source>
        <translation>邊緣類型：</translation>
    </message>
</context>
<context>
    <name>MeasurementPage</name>
    <message>
        <location filename="../../app/subwindow/measurement_page.cpp" line="+83"/>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit the selected measurement</source>
        <translation>編輯所選的量測</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset the statistics of the selected measurements, or of all when none is selected</source>
        <translation>重設所選量測的統計值；未選取時重設全部</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete the selected measurements</source>
        <translation>刪除所選的量測</translation>
    </message>
</context>
<context>
    <name>ModBus_Trigger</name>
    <message>
        <location filename="../../app/trigger/buses/uart_trigger.cpp" line="+108"/>
        <source>Option</source>
        <translation>選項</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parity</source>
        <translation>同位檢查</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Odd</source>
        <translation>奇同位</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Even</source>
        <translation>偶同位</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ASCII</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>RTU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>N-8-1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoticeTriggerPage</name>
    <message>
        <location filename="../../app/validation/buses/notice_trigger_page.cpp" line="+16"/>
        <source>Packet Trigger is only for CH1~CH4(Main Device)</source>
        <translation>封包觸發僅適用於 CH1~CH4（主裝置）</translation>
    </message>
</context>
<context>
    <name>OevFile</name>
    <message>
        <location filename="../../common/validation/oev_file.cpp" line="+30"/>
        <source>The settings file cannot be read.</source>
        <translation>無法讀取設定檔。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The settings file is cut short: a record runs past its end.</source>
        <translation>設定檔不完整：有記錄超出了檔案結尾。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file has no valid first record, so it is no validation settings file.</source>
        <translation>該檔案沒有有效的首筆記錄，因此不是驗證設定檔。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A setting in the file has a length that it cannot have.</source>
        <translation>檔案中某項設定的長度無效。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The settings file lacks records of the bus&apos;s channels.</source>
        <translation>設定檔缺少匯流排通道的記錄。</translation>
    </message>
</context>
<context>
    <name>OpenRefChDlg</name>
    <message>
        <location filename="../../app/dialogs/channel/open_ref_ch_dlg.cpp" line="+38"/>
        <source>Open File for REF</source>
        <translation>開啟檔案作為參考波形</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>REF %1</source>
        <translation>參考波形 %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Source Channel</source>
        <translation>來源通道</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Destination REF</source>
        <translation>目的參考波形</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Load Settings</source>
        <translation>載入設定</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Load File</source>
        <translation>載入檔案</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+25"/>
        <source>CH %1</source>
        <translation>CH %1</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>File not exist</source>
        <translation>檔案不存在</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to open EV file as REF</source>
        <translation>無法將驗證檔開啟為參考波形</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>File Size</source>
        <translation>檔案大小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Record Length</source>
        <translation>記錄長度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Channel Available</source>
        <translation>可用通道</translation>
    </message>
</context>
<context>
    <name>OsqAPICore</name>
    <message>
        <location filename="../../apicore/core/histogram_picture.cpp" line="+55"/>
        <source>No Histogram Image</source>
        <translation>沒有直方圖</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Occurance (%), Total %1</source>
        <translation>出現次數 (%)，總計 %1</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Limit</source>
        <translation>限制值</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Test Value</source>
        <translation>測試值</translation>
    </message>
</context>
<context>
    <name>OvAbout</name>
    <message>
        <location filename="../../app/dialogs/instrument/ov_about.cpp" line="+13"/>
        <source>About </source>
        <translation>關於 </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Device Infomation:</source>
        <translation>裝置資訊：</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Pod</source>
        <translation>探棒</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ext Clock</source>
        <translation>外部時脈</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>OvEVDetailDialog</name>
    <message>
        <location filename="../../app/validation/results/instance_table_model.cpp" line="+84"/>
        <source>Period: %1 (%2 ps)</source>
        <translation>週期：%1 (%2 ps)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Frequency</source>
        <translation>頻率</translation>
    </message>
    <message>
        <location filename="../../app/validation/results/ov_ev_detail_dialog.cpp" line="+42"/>
        <source>Detail Name:</source>
        <translation>詳細資料名稱：</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+112"/>
        <source>Detail</source>
        <translation>詳細資料</translation>
    </message>
    <message>
        <location line="-84"/>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>[Modified - not original]</source>
        <translation>[已修改 - 非原始資料]</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Save EV Detail Report</source>
        <translation>儲存驗證詳細報告</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Failed to save the report to CSV.</source>
        <translation>無法將報告儲存為 CSV。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save to CSV...</source>
        <translation>儲存為 CSV...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save EV Detail Report to CSV</source>
        <translation>將驗證詳細報告儲存為 CSV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV Files (*.csv)</source>
        <translation>CSV 檔案 (*.csv)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Mark to exclude</source>
        <translation>標記為排除</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unmark</source>
        <translation>取消標記</translation>
    </message>
</context>
<context>
    <name>OvEVHtmlReport</name>
    <message>
        <location filename="../../app/validation/reports/ov_ev_html_report.cpp" line="+12"/>
        <source>Save as Html</source>
        <translation>另存為 HTML</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Modified report (after Re-Analysis)</source>
        <translation>匯出修改後的報告（重新分析後）</translation>
    </message>
    <message>
        <location filename="../../app/validation/reports/ov_ev_html_report.h" line="+15"/>
        <source>Electrical Validation Report</source>
        <translation>電氣驗證報告</translation>
    </message>
</context>
<context>
    <name>OvEVHtmlReport_Adv</name>
    <message>
        <location filename="../../app/validation/reports/report_items_dialog.cpp" line="+140"/>
        <source>User-Defined Name</source>
        <translation>使用者自訂名稱</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>User Defined Name:</source>
        <translation>使用者自訂名稱：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mag. Min</source>
        <translation>最小值放大倍率</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Magnification Minimum Image:</source>
        <translation>最小值放大圖：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mag. Max</source>
        <translation>最大值放大倍率</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Magnification Maximum Image:</source>
        <translation>最大值放大圖：</translation>
    </message>
</context>
<context>
    <name>OvEVHtmlReport_Detail</name>
    <message>
        <location filename="../../app/validation/reports/ov_ev_html_report_detail.cpp" line="+29"/>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select Pass</source>
        <translation>選取通過項目</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select Fail</source>
        <translation>選取失敗項目</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Save as Html</source>
        <translation>另存為 HTML</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Load User Logo</source>
        <translation>載入使用者標誌</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Image(*.jpg *.png)</source>
        <translation>圖片(*.jpg *.png)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Enter Numbers 1,2-5,6</source>
        <translation>輸入編號 1,2-5,6</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Select Waveform: </source>
        <translation>選擇波形：</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Select</source>
        <translation>選擇</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
</context>
<context>
    <name>OvEVMarkListPanel</name>
    <message>
        <location filename="../../app/validation/results/ov_ev_mark_list_panel.cpp" line="+29"/>
        <source>Double-click an entry to go to it; press Delete to include the selected ones again.</source>
        <translation>按兩下項目可跳至該處；按 Delete 可重新納入所選項目。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Metric</source>
        <translation>量測項目</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Waveform</source>
        <translation>波形</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>All</source>
        <translation>全部</translation>
    </message>
</context>
<context>
    <name>OvFFTSettings</name>
    <message>
        <location filename="../../analysis/dialogs/ov_fft_settings.cpp" line="+59"/>
        <source>ON / OFF</source>
        <translation>開啟 / 關閉</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Source 1</source>
        <translation>訊號源 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Window</source>
        <translation>窗函數</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>FFT</source>
        <translation>FFT</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Display Name:</source>
        <translation>顯示名稱：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Max Peak Count:</source>
        <translation>最多峰值數：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vertical Unit For Peak:</source>
        <translation>峰值的垂直單位：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable Peak Annotation</source>
        <translation>啟用峰值標註</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Scale</source>
        <translation>刻度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference Level</source>
        <translation>參考準位</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scale Unit</source>
        <translation>刻度單位</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Start</source>
        <translation>起始</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>End</source>
        <translation>結束</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <location filename="../../common/analysis/fft_settings.cpp" line="+4"/>
        <source>Rectangular</source>
        <translation>矩形</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Blackman</source>
        <translation>Blackman</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hann</source>
        <translation>Hann</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hamming</source>
        <translation>Hamming</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Harris</source>
        <translation>Harris</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Triangular</source>
        <translation>三角形</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cosine</source>
        <translation>餘弦</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Lanczos</source>
        <translation>Lanczos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gaussian</source>
        <translation>高斯</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Linear RMS</source>
        <translation>線性 RMS</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>dbV RMS</source>
        <translation>dbV RMS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dBm RMS</source>
        <translation>dBm RMS</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Degree Phase</source>
        <translation>相位（度）</translation>
    </message>
    <message>
        <location filename="../../analysis/dialogs/fft_value_texts.cpp" line="+123"/>
        <source>The start has to lie below the end, %1.</source>
        <translation>起始值須低於結束值 %1。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The end has to lie above the start, %1.</source>
        <translation>結束值須高於起始值 %1。</translation>
    </message>
</context>
<context>
    <name>OvInputDialog</name>
    <message>
        <location filename="../../common/widgets/ov_input_dialog.cpp" line="+140"/>
        <source>This becomes %1, the nearest value that the instrument offers.</source>
        <translation>此值將設為 %1，即儀器可提供的最接近值。</translation>
    </message>
</context>
<context>
    <name>OvMathSettings</name>
    <message>
        <location filename="../../analysis/dialogs/ov_math_settings.cpp" line="+49"/>
        <source>ON / OFF</source>
        <translation>開啟 / 關閉</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Source 2</source>
        <translation>訊號源 2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Source 1</source>
        <translation>訊號源 1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+4"/>
        <source>Math</source>
        <translation>數學運算</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Display Name:</source>
        <translation>顯示名稱：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Description</source>
        <translation>說明</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+109"/>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <location line="-78"/>
        <source>SCALE</source>
        <translation>刻度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>POSITION</source>
        <translation>位置</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> Stretch</source>
        <translation> 延展</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Voltage Offset</source>
        <translation>電壓偏移</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Input voltage offset value, in divisions (%1 to %2):</source>
        <translation>輸入電壓偏移值，單位為格（%1 至 %2）：</translation>
    </message>
    <message>
        <location filename="../../common/analysis/math_settings.cpp" line="+6"/>
        <source>Add</source>
        <translation>加</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subtract</source>
        <translation>減</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multiple</source>
        <translation>乘</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Divide</source>
        <translation>除</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>XY</source>
        <translation>XY</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Absolute</source>
        <translation>絕對值</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Square Root</source>
        <translation>平方根</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LogA</source>
        <translation>LogA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LnA</source>
        <translation>LnA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exponential</source>
        <translation>指數</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Integral</source>
        <translation>積分</translation>
    </message>
</context>
<context>
    <name>OvMeasAdjustThresUI</name>
    <message>
        <location filename="../../analysis/dialogs/ov_meas_adjust_thres_ui.cpp" line="+43"/>
        <source>Threshold Settings</source>
        <translation>臨界值設定</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Threshold Value: </source>
        <translation>臨界值：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unit: </source>
        <translation>單位：</translation>
    </message>
</context>
<context>
    <name>OvMeasEdit_UI</name>
    <message>
        <location filename="../../analysis/dialogs/ov_meas_edit_ui.cpp" line="+28"/>
        <source>Edit Measurement</source>
        <translation>編輯量測</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
</context>
<context>
    <name>OvMeasSettings</name>
    <message>
        <location filename="../../analysis/dialogs/meas_forms.cpp" line="+55"/>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Counter</source>
        <translation>計數器</translation>
    </message>
    <message>
        <location filename="../../analysis/dialogs/ov_meas_settings.cpp" line="+44"/>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+3"/>
        <source>Measurement</source>
        <translation>量測</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Description</source>
        <translation>說明</translation>
    </message>
    <message>
        <location filename="../../common/analysis/meas_types.cpp" line="+10"/>
        <source>Frequency</source>
        <translation>頻率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Period</source>
        <translation>週期</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VMax</source>
        <translation>VMax</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VMin</source>
        <translation>VMin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VHigh</source>
        <translation>VHigh</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VLow</source>
        <translation>VLow</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vp-p</source>
        <translation>Vp-p</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VAmplitude</source>
        <translation>VAmplitude</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VMid</source>
        <translation>VMid</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VMean</source>
        <translation>VMean</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VRMS</source>
        <translation>VRMS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High Duty</source>
        <translation>正工作週期</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low Duty</source>
        <translation>負工作週期</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High Period</source>
        <translation>正脈寬</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low Period</source>
        <translation>負脈寬</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rise Time</source>
        <translation>上升時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fall Time</source>
        <translation>下降時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Positive Overshoot</source>
        <translation>正過衝</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Negative Overshoot</source>
        <translation>負過衝</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cycle VRMS</source>
        <translation>週期 VRMS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cycle VMean</source>
        <translation>週期 VMean</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delay</source>
        <translation>延遲</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rise Preshoot</source>
        <translation>上升預衝</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fall Preshoot</source>
        <translation>下降預衝</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Phase</source>
        <translation>相位</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edge Count</source>
        <translation>邊緣計數</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High Pulse Count</source>
        <translation>正脈衝計數</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Low Pulse Count</source>
        <translation>負脈衝計數</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Slew Rate</source>
        <translation>迴轉率</translation>
    </message>
</context>
<context>
    <name>OvMeasurement</name>
    <message>
        <location filename="../../analysis/measure/ov_measurement.cpp" line="+23"/>
        <source>Clipped: in at least one frame of these statistics the signal reached the edge of the input&apos;s range, so they include values of a signal that was cut off.</source>
        <translation>削波：在這些統計的至少一幀中，訊號達到了輸入範圍的邊緣，因此統計中包含被截斷訊號的值。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Clipped: the signal reached both the top and the bottom of the input&apos;s range, so it was cut off there and this value is not the signal&apos;s own.</source>
        <translation>削波：訊號同時達到了輸入範圍的頂部和底部，因此在那裡被截斷，此值並非訊號本身的值。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Clipped: the signal reached the top of the input&apos;s range, so it was cut off there and this value is not the signal&apos;s own.</source>
        <translation>削波：訊號達到了輸入範圍的頂部，因此在那裡被截斷，此值並非訊號本身的值。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clipped: the signal reached the bottom of the input&apos;s range, so it was cut off there and this value is not the signal&apos;s own.</source>
        <translation>削波：訊號達到了輸入範圍的底部，因此在那裡被截斷，此值並非訊號本身的值。</translation>
    </message>
</context>
<context>
    <name>OvMessageBox</name>
    <message>
        <location filename="../../common/widgets/ov_message_box.cpp" line="+47"/>
        <source>Don&apos;t remind me next time.</source>
        <translation>下次不再提醒。</translation>
    </message>
</context>
<context>
    <name>OvPwrSeqHtmlReportDlg</name>
    <message>
        <location filename="../../app/validation/reports/ov_pwr_seq_html_report_dlg.cpp" line="+22"/>
        <source>Invalid Input Range: Extra &quot;~&quot; Symbol </source>
        <translation>輸入範圍無效：多餘的「~」符號 </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid Input Range: Symbol Invalid</source>
        <translation>輸入範圍無效：符號無效</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Invalid Input Range: Out of Range (1 to %1)</source>
        <translation>輸入範圍無效：超出範圍（1 至 %1）</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save Power Sequence as Html </source>
        <translation>將電源時序另存為 HTML </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All Acquisition Waveform</source>
        <translation>所有擷取波形</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Power Sequence Report</source>
        <translation>電源時序報告</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>As uncombined files</source>
        <translation>分開的檔案</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>As combined html file</source>
        <translation>合併的 HTML 檔案</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Select Directory</source>
        <translation>選擇資料夾</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Save Range</source>
        <translation>儲存範圍</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select Acquisition Waveform (ex: 1,3,4~7,8):</source>
        <translation>選擇擷取波形（例：1,3,4~7,8）：</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Range Error</source>
        <translation>範圍錯誤</translation>
    </message>
</context>
<context>
    <name>OvPwrSeqHtmlReportDlg_Adv</name>
    <message>
        <location filename="../../app/validation/reports/report_items_dialog.cpp" line="+20"/>
        <source>Magnification</source>
        <translation>放大倍率</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Magnification of Image:</source>
        <translation>圖片放大倍率：</translation>
    </message>
</context>
<context>
    <name>OvSaveLoadWaitDlg</name>
    <message>
        <location filename="../../common/widgets/ov_save_load_wait_dlg.cpp" line="+25"/>
        <source>Processing...</source>
        <translation>處理中...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Saving</source>
        <translation>正在儲存</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Loading</source>
        <translation>正在載入</translation>
    </message>
</context>
<context>
    <name>OvVISA</name>
    <message>
        <location filename="../../app/remote/server/ov_visa.cpp" line="+24"/>
        <source>Error Code: %1</source>
        <translation>錯誤代碼：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Large Data</source>
        <translation>大量資料</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+1"/>
        <source>Timestamp</source>
        <translation>時間戳記</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Command</source>
        <translation>命令</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Return</source>
        <translation>回傳</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Input</source>
        <translation>輸入</translation>
    </message>
    <message>
        <location line="+214"/>
        <source>JSON configuration: %1</source>
        <translation>JSON 設定：%1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>OvVISAMonitorDlg</name>
    <message>
        <location filename="../../app/remote/ov_visa_monitor_dlg.cpp" line="+107"/>
        <source>OvVISA Manager</source>
        <translation>OvVISA 管理員</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>TCP Server</source>
        <translation>TCP 伺服器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>gRPC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>IP:</source>
        <translation>IP：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Port:</source>
        <translation>連接埠：</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Host</source>
        <translation>主機</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Query</source>
        <translation>查詢</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+4"/>
        <source>Command</source>
        <translation>命令</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Template</source>
        <translation>範本</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Command / Return Data</source>
        <translation>命令 / 回傳資料</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Anyone who can reach %1 can control the instrument and read, write and delete its files: remote control has no login. Choose 127.0.0.1 unless another machine must connect.</source>
        <translation>任何能連到 %1 的人都能控制儀器並讀取、寫入與刪除其檔案：遠端控制沒有登入機制。除非必須由其他電腦連線，否則請選擇 127.0.0.1。</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Unable to establish OvVISA host server on the specified port on this PC.</source>
        <translation>無法在本機的指定連接埠上建立 OvVISA 主機伺服器。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OvVISA Error</source>
        <translation>OvVISA 錯誤</translation>
    </message>
</context>
<context>
    <name>OvVISARPC</name>
    <message>
        <location filename="../../app/remote/server/ov_visa_rpc.cpp" line="+74"/>
        <source>No Error</source>
        <translation>沒有錯誤</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Library Version Error</source>
        <translation>函式庫版本錯誤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Internal Server Error</source>
        <translation>伺服器內部錯誤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Library Error</source>
        <translation>載入函式庫錯誤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
</context>
<context>
    <name>PowerSeqDetailReport</name>
    <message>
        <location filename="../../apicore/powerseq/power_seq_detail_report.cpp" line="+45"/>
        <source>time(s)</source>
        <translation>次</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Fail</source>
        <translation>失敗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pass</source>
        <translation>通過</translation>
    </message>
</context>
<context>
    <name>PowerSeqProc</name>
    <message>
        <location filename="../../apicore/powerseq/power_seq_overview.cpp" line="+21"/>
        <source>Pass</source>
        <translation>通過</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fail</source>
        <translation>失敗</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>---</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error Spec.</source>
        <translation>錯誤規格</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>hh:mm:ss.zzz (yyyy-MM-dd)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>hh:mm:ss.zzz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Spec.</source>
        <translation>規格</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pass Count</source>
        <translation>通過次數</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fail Count</source>
        <translation>失敗次數</translation>
    </message>
</context>
<context>
    <name>ProfiBus_Trigger</name>
    <message>
        <location filename="../../app/trigger/buses/profibus_trigger.cpp" line="+55"/>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Option</source>
        <translation>選項</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start bit is Low</source>
        <translation>起始位元為低</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start bit is High</source>
        <translation>起始位元為高</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Rate</source>
        <translation>資料速率</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>bps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Simple Trigger</source>
        <translation>簡易觸發</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start of frame</source>
        <translation>訊框開始</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End of frame</source>
        <translation>訊框結束</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chksum Error</source>
        <translation>檢查碼錯誤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SD Error</source>
        <translation>SD 錯誤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ED Error</source>
        <translation>ED 錯誤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LE Error</source>
        <translation>LE 錯誤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DA/SA Error</source>
        <translation>DA/SA 錯誤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parity Error</source>
        <translation>同位錯誤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parity Setting</source>
        <translation>同位設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Even</source>
        <translation>偶同位</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Odd</source>
        <translation>奇同位</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Start Delimiter (SD)</source>
        <translation>起始分隔符 (SD)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Any Offset</source>
        <translation>任意偏移</translation>
    </message>
</context>
<context>
    <name>PsResultTables</name>
    <message>
        <location filename="../../app/validation/results/ps_result_tables.cpp" line="+22"/>
        <source>Test Overview</source>
        <translation>測試總覽</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Spec. Overview</source>
        <translation>規格總覽</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Test Detail</source>
        <translation>測試詳細資料</translation>
    </message>
</context>
<context>
    <name>QAbstractTableModel</name>
    <message>
        <location filename="../../common/powerseq/ps_measurement_types.cpp" line="+12"/>
        <source>CH A Rise to CH B Rise</source>
        <translation>CH A 上升至 CH B 上升</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CH A Rise to CH B Fall</source>
        <translation>CH A 上升至 CH B 下降</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CH A Fall to CH B Rise</source>
        <translation>CH A 下降至 CH B 上升</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CH A Fall to CH B Fall</source>
        <translation>CH A 下降至 CH B 下降</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CH A High Time</source>
        <translation>CH A 高電位時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CH A Low Time</source>
        <translation>CH A 低電位時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CH A High Pulse Count</source>
        <translation>CH A 高脈衝數</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CH A Low Pulse Count</source>
        <translation>CH A 低脈衝數</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CH A Rise Edge Count</source>
        <translation>CH A 上升緣數</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CH A Fall Edge Count</source>
        <translation>CH A 下降緣數</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CH A Edge Count</source>
        <translation>CH A 邊緣數</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CH A Slew Rate</source>
        <translation>CH A 迴轉率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CH A V Max</source>
        <translation>CH A 最大電壓</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CH A V Min</source>
        <translation>CH A 最小電壓</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CH A V PP</source>
        <translation>CH A 峰對峰值</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CH A V High</source>
        <translation>CH A 高電位電壓</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CH A V Low</source>
        <translation>CH A 低電位電壓</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CH A V Amplitude</source>
        <translation>CH A 振幅</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CH A V Mean</source>
        <translation>CH A 平均電壓</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CH A Rise Time</source>
        <translation>CH A 上升時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CH A Fall Time</source>
        <translation>CH A 下降時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CH A Rise to Next CH B Rise</source>
        <translation>CH A 上升至下一個 CH B 上升</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CH A Rise to Next CH B Fall</source>
        <translation>CH A 上升至下一個 CH B 下降</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CH A Fall to Next CH B Rise</source>
        <translation>CH A 下降至下一個 CH B 上升</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CH A Fall to Next CH B Fall</source>
        <translation>CH A 下降至下一個 CH B 下降</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CH A Rise to Prev CH B Rise</source>
        <translation>CH A 上升至前一個 CH B 上升</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CH A Rise to Prev CH B Fall</source>
        <translation>CH A 上升至前一個 CH B 下降</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CH A Fall to Prev CH B Rise</source>
        <translation>CH A 下降至前一個 CH B 上升</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CH A Fall to Prev CH B Fall</source>
        <translation>CH A 下降至前一個 CH B 下降</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CH A Rise to Farest CH B Rise</source>
        <translation>CH A 上升至最遠的 CH B 上升</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CH A Rise to Farest CH B Fall</source>
        <translation>CH A 上升至最遠的 CH B 下降</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CH A Fall to Farest CH B Rise</source>
        <translation>CH A 下降至最遠的 CH B 上升</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CH A Fall to Farest CH B Fall</source>
        <translation>CH A 下降至最遠的 CH B 下降</translation>
    </message>
    <message>
        <location filename="../../apicore/powerseq/power_seq_detail_report.cpp" line="-37"/>
        <source>Timing Spec.</source>
        <translation>時序規格</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Description</source>
        <translation>說明</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Label Name A</source>
        <translation>標籤名稱 A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Label Name B</source>
        <translation>標籤名稱 B</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Min. Limit</source>
        <translation>下限</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max. Limit</source>
        <translation>上限</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pass/Fail</source>
        <translation>通過/失敗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Label A Rule</source>
        <translation>標籤 A 規則</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Label B Rule</source>
        <translation>標籤 B 規則</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Label A Pass Count</source>
        <translation>標籤 A 通過次數</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Label B Pass Count</source>
        <translation>標籤 B 通過次數</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waveform Index</source>
        <translation>波形索引</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../common/powerseq/ps_definition_reader.cpp" line="+145"/>
        <source>Format Error!</source>
        <translation>格式錯誤！</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Can&apos;t open file!</source>
        <translation>無法開啟檔案！</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Unable to process settings at line </source>
        <translation>無法處理設定，行號 </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Channel name is duplicated!</source>
        <translation>通道名稱重複！</translation>
    </message>
    <message>
        <location filename="../../common/powerseq/ps_parse_result.cpp" line="+11"/>
        <source>Sample rate setting invalid!</source>
        <translation>取樣率設定無效！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Channel number setting invalid!</source>
        <translation>通道編號設定無效！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Record length setting invalid!</source>
        <translation>記錄長度設定無效！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Threshold settings invalid!</source>
        <translation>臨界值設定無效！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Channel label settings invalid!</source>
        <translation>通道標籤設定無效！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trigger settings invalid!</source>
        <translation>觸發設定無效！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timing check settings invalid!</source>
        <translation>時序檢查設定無效！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transitional storage mode setting invalid!</source>
        <translation>轉態儲存模式設定無效！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schmitt circuit setting invalid!</source>
        <translation>史密特電路設定無效！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Analog Sample rate setting invalid!</source>
        <translation>類比取樣率設定無效！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Digital Sample rate setting invalid!</source>
        <translation>數位取樣率設定無效！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Analog Channel label settings invalid!</source>
        <translation>類比通道標籤設定無效！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown error!</source>
        <translation>未知的錯誤！</translation>
    </message>
    <message>
        <location filename="../../app/validation/pages/threshold_box.cpp" line="+14"/>
        <source> %</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RefChannelSetting</name>
    <message>
        <location filename="../../app/dialogs/channel/ref_channel_setting.cpp" line="+47"/>
        <source>REF %1</source>
        <translation>參考波形 %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ON / OFF</source>
        <translation>開啟 / 關閉</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Horz. Position</source>
        <translation>水平位置</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CH %1</source>
        <translation>CH %1</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>To Center</source>
        <translation>移至中央</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Customize</source>
        <translation>自訂</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>CH%1</source>
        <translation>CH%1</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Please input horizontal position (range from %1 to %2)</source>
        <translation>請輸入水平位置（範圍 %1 至 %2）</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Horizontal Position Settings</source>
        <translation>水平位置設定</translation>
    </message>
</context>
<context>
    <name>RefusingSpin</name>
    <message>
        <location filename="../../common/text/value_parse.cpp" line="+164"/>
        <source>The value is out of range (%1 to %2%3).</source>
        <translation>數值超出範圍（%1 至 %2%3）。</translation>
    </message>
    <message>
        <location filename="../../common/widgets/refusing_spin_box.h" line="+61"/>
        <source>The box is empty: type a value.</source>
        <translation>此框為空：請輸入一個值。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>This box takes no finer steps than %1%2.</source>
        <translation>此框的最小步長為 %1%2，不能更細。</translation>
    </message>
</context>
<context>
    <name>ReportDialog</name>
    <message>
        <location filename="../../app/validation/reports/report_form.cpp" line="+43"/>
        <location line="+6"/>
        <source>Browse</source>
        <translation>瀏覽</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Set User Logo</source>
        <translation>設定使用者標誌</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Additional User Info</source>
        <translation>其他使用者資訊</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Report Title</source>
        <translation>報告標題</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Save Settings</source>
        <translation>儲存設定</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save Html as:</source>
        <translation>HTML 另存為：</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Uncombined</source>
        <translation>不合併</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Combined</source>
        <translation>合併</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Advance</source>
        <translation>進階</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save as Html Report</source>
        <translation>另存為 HTML 報告</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Html Files(*.html)</source>
        <translation>HTML 檔案(*.html)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Load User Image</source>
        <translation>載入使用者圖片</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JPEG File(*.jpg);;PNG File(*.png)</source>
        <translation>JPEG 檔案(*.jpg);;PNG 檔案(*.png)</translation>
    </message>
</context>
<context>
    <name>ReportItemsDialog</name>
    <message>
        <location filename="../../app/validation/reports/report_items_dialog.cpp" line="-126"/>
        <source>Select:</source>
        <translation>選擇：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Advance Settings</source>
        <translation>進階設定</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>ReportTexts</name>
    <message>
        <location filename="../../apicore/analysers/common/reports.cpp" line="+28"/>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Description</source>
        <translation>說明</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+6"/>
        <source>Limit Min</source>
        <translation>下限</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+6"/>
        <source>Limit Max</source>
        <translation>上限</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+6"/>
        <source>Min</source>
        <translation>最小值</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+5"/>
        <source>Mean</source>
        <translation>平均值</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+6"/>
        <source>Max</source>
        <translation>最大值</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Standard Deviation</source>
        <translation>標準差</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+6"/>
        <source>Count</source>
        <translation>次數</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+6"/>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Waveform No.</source>
        <translation>波形編號</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>TimeStamp</source>
        <translation>時間戳記</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Address</source>
        <translation>位址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Command</source>
        <translation>命令</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CMD</source>
        <translation>命令</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data</source>
        <translation>資料</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>D0-D7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Pass</source>
        <translation>通過</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fail</source>
        <translation>失敗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unsupported</source>
        <translation>不支援</translation>
    </message>
</context>
<context>
    <name>ResultBrowser</name>
    <message>
        <location filename="../../app/validation/run/result_browser.cpp" line="+116"/>
        <source>The waveform of acquisition %1 could not be read, so it is not shown.</source>
        <translation>第 %1 次擷取的波形無法讀取，因此未顯示。</translation>
    </message>
</context>
<context>
    <name>SD_ErrorSettingDlg</name>
    <message>
        <location filename="../../app/trigger/buses/sd_error_setting_dialog.cpp" line="+87"/>
        <source>Trigger when</source>
        <translation>觸發時機</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>CRC Error Trigger</source>
        <translation>CRC 錯誤觸發</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trigger on CMD (CRC7) error</source>
        <translation>CMD (CRC7) 錯誤時觸發</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Trigger on DATA (CRC16) error</source>
        <translation>DATA (CRC16) 錯誤時觸發</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read CMD list for CRC check</source>
        <translation>CRC 檢查的讀取 CMD 清單</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write CMD list for CRC check</source>
        <translation>CRC 檢查的寫入 CMD 清單</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Accept CMD13 as a valid command while waiting for DATA starting</source>
        <translation>等待 DATA 開始時接受 CMD13 為有效命令</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Disable CRC check when AUX is low</source>
        <translation>AUX 為低時停用 CRC 檢查</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Timeout Trigger</source>
        <translation>逾時觸發</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enable Timeout Trigger</source>
        <translation>啟用逾時觸發</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Trigger on Data timeout after CMD/DATA</source>
        <translation>CMD/DATA 後資料逾時時觸發</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wait Data time &gt;</source>
        <translation>等待資料時間 &gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Trigger on Data IDLE timeout before CRC status</source>
        <translation>CRC 狀態前資料閒置逾時時觸發</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wait CRC Status time &gt;</source>
        <translation>等待 CRC 狀態時間 &gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Trigger on Busy timeout after CRC Status</source>
        <translation>CRC 狀態後 Busy 逾時時觸發</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <source>Busy time &gt;</source>
        <translation>Busy 時間 &gt;</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Trigger on Busy timeout After CMD</source>
        <translation>CMD 後 Busy 逾時時觸發</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The trigger function will be turned on only after receiving the following command</source>
        <translation>收到下列命令後才會啟用觸發功能</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>SD Error Trigger Settings</source>
        <translation>SD 錯誤觸發設定</translation>
    </message>
</context>
<context>
    <name>SD_Trigger</name>
    <message>
        <location filename="../../app/trigger/buses/sd_trigger.cpp" line="+114"/>
        <source>Protocol Setting</source>
        <translation>協定設定</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DATA Settings</source>
        <translation>DATA 設定</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CLK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CMD</source>
        <translation type="unfinished">命令</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>AUX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DATA0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>DAT%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Protocol</source>
        <translation>協定</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>eMMC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CMD Only</source>
        <translation>僅 CMD</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CMD + RESP</source>
        <translation>CMD + RESP</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CMD Gap Time</source>
        <translation>CMD 間隔時間</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>tODLY Settings</source>
        <translation>tODLY 設定</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Host -&gt; Device</source>
        <translation>主機 -&gt; 裝置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device -&gt; Host</source>
        <translation>裝置 -&gt; 主機</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>8-bit Data</source>
        <translation>8 位元資料</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4-bit Data</source>
        <translation>4 位元資料</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1-bit Data</source>
        <translation>1 位元資料</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DDR Mode</source>
        <translation>DDR 模式</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Data Length (Byte)</source>
        <translation>資料長度（位元組）</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error Check Settings</source>
        <translation>錯誤檢查設定</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Command</source>
        <translation>命令</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Response</source>
        <translation>回應</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+13"/>
        <source>(Description)</source>
        <translation>（說明）</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>DATA0 = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>User Defined</source>
        <translation>使用者自訂</translation>
    </message>
    <message>
        <location filename="../../common/clause/buses/sd_commands.cpp" line="+198"/>
        <location line="+49"/>
        <source>Any Command</source>
        <translation>任意命令</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+54"/>
        <location filename="../../common/clause/buses/sd_responses.cpp" line="+236"/>
        <location line="+12"/>
        <source>User Defined(48bit)</source>
        <translation>使用者自訂（48 位元）</translation>
    </message>
    <message>
        <location line="-53"/>
        <location line="+54"/>
        <location filename="../../common/clause/buses/sd_responses.cpp" line="-10"/>
        <location line="+12"/>
        <source>Filter</source>
        <translation>篩選</translation>
    </message>
    <message>
        <location filename="../../common/clause/buses/sd_responses.cpp" line="-13"/>
        <location line="+12"/>
        <source>User Defined(136bit)</source>
        <translation>使用者自訂（136 位元）</translation>
    </message>
</context>
<context>
    <name>SD_UserDefCmdDlg</name>
    <message>
        <location filename="../../app/trigger/buses/sd_user_command_dialog.cpp" line="+87"/>
        <source>User Defined Command Setting</source>
        <translation>使用者自訂命令設定</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Reset All</source>
        <translation>全部重設</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The command names could not be written to %1.</source>
        <translation>無法將命令名稱寫入 %1。</translation>
    </message>
</context>
<context>
    <name>SD_UserDefCmdModel</name>
    <message>
        <location line="-84"/>
        <source>Click To Edit...</source>
        <translation>按一下以編輯...</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Description</source>
        <translation>說明</translation>
    </message>
</context>
<context>
    <name>SENT_Trigger</name>
    <message>
        <location filename="../../app/trigger/buses/sent_trigger.cpp" line="+8"/>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SENT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Startup</source>
        <translation>啟動</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clock Tick</source>
        <translation>時脈刻度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source># of Nibbles</source>
        <translation>Nibble 數</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SENT Pause</source>
        <translation>SENT 暫停脈衝</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OFF</source>
        <translation>關閉</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ON</source>
        <translation>開啟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CRC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Legacy</source>
        <translation>傳統</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Recom</source>
        <translation>建議</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Message</source>
        <translation>訊息</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fast</source>
        <translation>快速</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Short</source>
        <translation>短</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enhanc.</source>
        <translation>增強</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Simple Trigger</source>
        <translation>簡易觸發</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start of Fast</source>
        <translation>快速訊息開始</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start of Short</source>
        <translation>短序列訊息開始</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start of Enhanced</source>
        <translation>增強序列訊息開始</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error Trigger</source>
        <translation>錯誤觸發</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sync Pulse Error</source>
        <translation>同步脈衝錯誤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulse Period Error</source>
        <translation>脈衝週期錯誤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enhanc. CRC Error</source>
        <translation>增強 CRC 錯誤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Short CRC Error</source>
        <translation>短序列 CRC 錯誤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fast CRC Error</source>
        <translation>快速 CRC 錯誤</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Fast Channel</source>
        <translation>快速通道</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>S &amp; C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source># of Nibbles to Trigger</source>
        <translation>觸發的半位元組數</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nibble(s)</source>
        <translation>半位元組</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Slow Channel</source>
        <translation>慢速通道</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Message ID</source>
        <translation>訊息 ID</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data</source>
        <translation>資料</translation>
    </message>
</context>
<context>
    <name>SFlash_Trigger</name>
    <message>
        <location filename="../../app/trigger/buses/sflash_trigger.cpp" line="+79"/>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>CS# Glitch Trigger</source>
        <translation>CS# 突波觸發</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Either</source>
        <translation>任一</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Width &lt; </source>
        <translation>寬度 &lt; </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>tSHSL &gt;= </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>tCLQV &gt;= </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 cycles</source>
        <translation>%1 個週期</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Command</source>
        <translation>命令</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>STR Mode</source>
        <translation>STR 模式</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>DTR Mode</source>
        <translation>DTR 模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>+1 Mirror Byte</source>
        <translation>+1 鏡像位元組</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>AND</source>
        <translation>且</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Address</source>
        <translation>位址</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Dummy cycles</source>
        <translation>虛擬週期</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Dummy cycle(s)</source>
        <translation>個虛擬週期</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Data</source>
        <translation>資料</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>%1 I/O Data</source>
        <translation>%1 I/O 資料</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In</source>
        <translation>輸入</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Out</source>
        <translation>輸出</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Fix Offset</source>
        <translation>固定偏移</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>byte(s)</source>
        <translation>位元組</translation>
    </message>
    <message>
        <location filename="../../common/clause/buses/sflash_clause_struct.cpp" line="+52"/>
        <source>Single Mode</source>
        <translation>單線模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dual Mode</source>
        <translation>雙線模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quad Mode</source>
        <translation>四線模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Octal Mode</source>
        <translation>八線模式</translation>
    </message>
</context>
<context>
    <name>SPCSetupDlg</name>
    <message>
        <location filename="../../app/dialogs/spc_setup_dlg.cpp" line="+11"/>
        <source>Calibration (Signal Path Compensation)</source>
        <translation>校正（訊號路徑補償）</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1. Connect both of probes to Probe Comp. Pin.</source>
        <translation>1. 將兩支探棒接到探棒補償端子。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>2. Switch probes to &quot;REF&quot;.</source>
        <translation>2. 將探棒切換至「REF」。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3. Don&apos;t unplug the USB connector or turn off your PC during calibration.</source>
        <translation>3. 校正期間請勿拔除 USB 接頭或關閉電腦。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4. You can terminate the calibration any time by pressing the Run/Stop button.</source>
        <translation>4. 隨時可按「執行/停止」按鈕中止校正。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5. Press the &quot;OK&quot; button to start calibration.</source>
        <translation>5. 按「確定」按鈕開始校正。</translation>
    </message>
</context>
<context>
    <name>SPI_Trigger</name>
    <message>
        <location filename="../../app/trigger/buses/spi_trigger.cpp" line="+20"/>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>CS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clock</source>
        <translation>時脈</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MOSI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MISO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Frame guard time</source>
        <translation>訊框保護時間</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Option</source>
        <translation>選項</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clock latch data on</source>
        <translation>時脈鎖存資料於</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rising Edge</source>
        <translation>上升緣</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Falling Edge</source>
        <translation>下降緣</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chip select</source>
        <translation>晶片選擇</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active Low</source>
        <translation>低電位有效</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Active High</source>
        <translation>高電位有效</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data output delay</source>
        <translation>資料輸出延遲</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 ns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Word size</source>
        <translation>字組大小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bit(s)</source>
        <translation>位元</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Data In - MOSI</source>
        <translation>資料輸入 - MOSI</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Data Out - MISO (Ref. Output Delay)</source>
        <translation>資料輸出 - MISO (參考輸出延遲)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dual Data</source>
        <translation>雙資料線</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dual Data (Ref. Output Delay)</source>
        <translation>雙線資料 (參考輸出延遲)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data</source>
        <translation>資料</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Any Offset</source>
        <translation>任意偏移</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fixed Offset</source>
        <translation>固定偏移</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Byte(s)</source>
        <translation>位元組</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Data %1</source>
        <translation>資料 %1</translation>
    </message>
</context>
<context>
    <name>SPMI_Trigger</name>
    <message>
        <location filename="../../app/trigger/buses/spmi_trigger.cpp" line="+18"/>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SCLK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDATA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Arbitration OFF</source>
        <translation>仲裁關閉</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trigger On</source>
        <translation>觸發條件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SSC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+13"/>
        <source>Bus Timeout</source>
        <translation>匯流排逾時</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>No Resp. Frame</source>
        <translation>無回應訊框</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Frame</source>
        <translation>資料訊框</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error Trigger</source>
        <translation>錯誤觸發</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CMD Frame Format</source>
        <translation>CMD 訊框格式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CMD Parity</source>
        <translation>CMD 同位</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Addr. Parity</source>
        <translation>資料位址同位</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Frame Parity</source>
        <translation>資料訊框同位</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bus Park / Bus Handover</source>
        <translation>匯流排停駐 / 匯流排交接</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Non ACK</source>
        <translation>無 ACK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aribitration Format</source>
        <translation>仲裁格式</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Device Address</source>
        <translation>裝置位址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Command</source>
        <translation>命令</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Address</source>
        <translation>資料位址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data</source>
        <translation>資料</translation>
    </message>
</context>
<context>
    <name>SVI2_Trigger</name>
    <message>
        <location filename="../../app/trigger/buses/svi2_trigger.cpp" line="+22"/>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SVD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SVT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>AUX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error Trigger</source>
        <translation>錯誤觸發</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVD Packet Error</source>
        <translation>SVD 封包錯誤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVT Packet Error</source>
        <translation>SVT 封包錯誤</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>SVD Packet</source>
        <translation>SVD 封包</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>VDD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VDDNB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>PSI0_L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PSI1_L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TFN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Line Slope Trim</source>
        <translation>負載線斜率微調</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Offset Trim</source>
        <translation>偏移微調</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SVID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>SVT Packet</source>
        <translation>SVT 封包</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>SVT1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVT0</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SVI3_Trigger</name>
    <message>
        <location filename="../../common/clause/buses/svi3_clause_struct.cpp" line="+29"/>
        <location line="+12"/>
        <source>Address</source>
        <translation>位址</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>VID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PSI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+12"/>
        <source>Mfg.</source>
        <translation>製造商</translation>
    </message>
    <message>
        <location line="-11"/>
        <location line="+12"/>
        <source>Reg. Offset</source>
        <translation>暫存器偏移</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Data</source>
        <translation>資料</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reg. Type</source>
        <translation>暫存器類型</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Global Cmd</source>
        <translation>全域命令</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Reg. Idx</source>
        <translation>暫存器索引</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tele. Data</source>
        <translation>遙測資料</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reg. Data</source>
        <translation>暫存器資料</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ACK Resp.</source>
        <translation>ACK 回應</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Address Packet</source>
        <translation>位址封包</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VID Packets</source>
        <translation>VID 封包</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>CHG PWR STA</source>
        <translation>變更電源狀態</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Register Write</source>
        <translation>暫存器寫入</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Register Read</source>
        <translation>暫存器讀取</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Register Reset</source>
        <translation>暫存器重設</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Global Command</source>
        <translation>全域命令</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Header Packet</source>
        <translation>標頭封包</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Std 10b Telemetry</source>
        <translation>標準 10 位元遙測</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>16-bit Telemetry</source>
        <translation>16 位元遙測</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Reg Readback</source>
        <translation>暫存器回讀</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Acknowledge</source>
        <translation>確認</translation>
    </message>
    <message>
        <location filename="../../app/trigger/buses/svi3_trigger.cpp" line="+32"/>
        <source>ACK wait CLK cycles</source>
        <translation>ACK 等待 CLK 週期數</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Startup Slave Count</source>
        <translation>啟動時從屬端數量</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>It will check the number of clock cycles 
between SVD END and ACK is equal to
2 x Slave Count if checked.</source>
        <translation>勾選時檢查 SVD END 與 ACK 之間的
時脈週期數是否等於
2 x 從端數量。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>TLM wait CLK cycles</source>
        <translation>TLM 等待 CLK 週期數</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It will check the number of clock cycles 
between ACK and Telemetry is less than 
8 if checked.</source>
        <translation>勾選時檢查 ACK 與遙測之間的
時脈週期數是否小於
8。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>N SVC_INIT CLK cycles</source>
        <translation>N SVC_INIT CLK 週期數</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Interface disable timeout (t SVC_timeout)</source>
        <translation>介面停用逾時 (t SVC_timeout)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It will check the N SVC_INIT clock cycles 
is less than 8 when timeout if checked.</source>
        <translation>勾選時檢查逾時時的
N SVC_INIT 時脈週期數是否小於 8。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Check Clock Cycles Settings</source>
        <translation>時脈週期檢查設定</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Startup Settings</source>
        <translation>啟動設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable CRC Ver.</source>
        <translation>啟用 CRC 驗證</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voltage Type</source>
        <translation>電壓類型</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type 1</source>
        <translation>類型 1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type 2</source>
        <translation>類型 2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Simple Trigger</source>
        <translation>簡易觸發</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>SVD Start</source>
        <translation>SVD 開始</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SVD End</source>
        <translation>SVD 結束</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SVT Start</source>
        <translation>SVT 開始</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SVT End</source>
        <translation>SVT 結束</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error Trigger</source>
        <translation>錯誤觸發</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SVD Packet Error</source>
        <translation>SVD 封包錯誤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVD CRC Error</source>
        <translation>SVD CRC 錯誤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVT Packet Error</source>
        <translation>SVT 封包錯誤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVT CRC Error</source>
        <translation>SVT CRC 錯誤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check CLK Cycles</source>
        <translation>檢查 CLK 週期</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Trigger on SVD Packet</source>
        <translation>觸發於 SVD 封包</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Trigger on SVT Packet</source>
        <translation>觸發於 SVT 封包</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>SVD Packet</source>
        <translation>SVD 封包</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SVT Packet</source>
        <translation>SVT 封包</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Packet Types</source>
        <translation>封包類型</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Error Settings</source>
        <translation>錯誤設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Invalid Input of Register Offset!!</source>
        <translation>暫存器偏移輸入無效！！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The InValid Input of Register Offset!!</source>
        <translation>暫存器偏移輸入無效！！</translation>
    </message>
</context>
<context>
    <name>SVID_Trigger</name>
    <message>
        <location filename="../../app/trigger/buses/svid_trigger.cpp" line="+16"/>
        <location line="+10"/>
        <source>XXh Don&apos;t care</source>
        <translation>XXh 無關</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>0Fh All Call</source>
        <translation>0Fh 全體呼叫</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SCLK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SDATA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>AUX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error Trigger</source>
        <translation>錯誤觸發</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parity Error</source>
        <translation>同位錯誤</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Address</source>
        <translation>位址</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Command</source>
        <translation>命令</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Master Payload</source>
        <translation>主控端負載資料</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>When Alert</source>
        <translation>Alert 時</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+3"/>
        <source>X Don&apos;t care</source>
        <translation>X 無關</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>0 Low</source>
        <translation>0 低</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1 High</source>
        <translation>1 高</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ACK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>0 Error on all call</source>
        <translation>0 全體呼叫錯誤</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1 NAK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>2 ACK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>3 Reject</source>
        <translation>3 拒絕</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Slave Payload</source>
        <translation>從屬端負載資料</translation>
    </message>
</context>
<context>
    <name>SaveAsSettingDlg</name>
    <message>
        <location filename="../../app/files/save_as_setting.cpp" line="+15"/>
        <source>OSQ Files</source>
        <translation>OSQ 檔案</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text Data Files</source>
        <translation>文字資料檔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV (Comma Separated Values) Data Files</source>
        <translation>CSV（逗號分隔值）資料檔</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CSV (Comma Separated Values) Report Files</source>
        <translation>CSV（逗號分隔值）報告檔</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MATLAB Array Data Files</source>
        <translation>MATLAB 陣列資料檔</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open Document Text Report</source>
        <translation>OpenDocument 文字報告</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>HTML Report</source>
        <translation>HTML 報告</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF Report</source>
        <translation>PDF 報告</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waveform Images</source>
        <translation>波形圖片</translation>
    </message>
    <message>
        <location filename="../../app/files/save_as_setting_dlg.cpp" line="+28"/>
        <source>Bitmap Images (*.bmp)</source>
        <translation>點陣圖 (*.bmp)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portable Network Graphics (*.png)</source>
        <translation>PNG 圖片 (*.png)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JPG Images (*.jpg)</source>
        <translation>JPG 圖片 (*.jpg)</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Report Not Found!</source>
        <translation>找不到報告！</translation>
    </message>
    <message>
        <location line="+128"/>
        <source>Select AT LEAST one waveform source.</source>
        <translation>請至少選擇一個波形來源。</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Select Save File Path</source>
        <translation>選擇儲存檔案路徑</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>already exists.</source>
        <translation>已經存在。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Do you want to replace it</source>
        <translation>是否要取代它</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Confirm Save As</source>
        <translation>確認另存新檔</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save Path Error</source>
        <translation>儲存路徑錯誤</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The save path does not exist</source>
        <translation>儲存路徑不存在</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <location filename="../../app/files/save_as_form.cpp" line="+72"/>
        <source>Save As</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Estimated file size:</source>
        <translation>預估檔案大小：</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Browse</source>
        <translation>瀏覽</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Restore Last Settings</source>
        <translation>恢復上次的設定</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Select a file format</source>
        <translation>選擇檔案格式</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter a file name or browse</source>
        <translation>輸入檔名或瀏覽</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save settings only (without waveform data)</source>
        <translation>僅儲存設定（不含波形資料）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waveforms only</source>
        <translation>僅波形</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inverted background color</source>
        <translation>反轉背景顏色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Include options</source>
        <translation>包含選項</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Math Channel</source>
        <translation>數學運算通道</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decode report</source>
        <translation>解碼報告</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+2"/>
        <location line="+3"/>
        <location line="+25"/>
        <source>Save options</source>
        <translation>儲存選項</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>Select Report:</source>
        <translation>選擇報告：</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Deselect All</source>
        <translation>全部取消選取</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>CH %1</source>
        <translation>CH %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Entire Waveform</source>
        <translation>整個波形</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Screen Range</source>
        <translation>螢幕範圍</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cursor Range</source>
        <translation>游標範圍</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Include timestamp</source>
        <translation>包含時間戳記</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Include information header</source>
        <translation>包含資訊標頭</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Include unit text</source>
        <translation>包含單位文字</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Waveform source</source>
        <translation>波形來源</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save range</source>
        <translation>儲存範圍</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Units</source>
        <translation>單位</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Voltage</source>
        <translation>電壓</translation>
    </message>
</context>
<context>
    <name>ScaleMenus</name>
    <message>
        <location filename="../../common/widgets/scale_menus.cpp" line="+23"/>
        <location line="+17"/>
        <source>Div</source>
        <translation>格</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Customize</source>
        <translation>自訂</translation>
    </message>
</context>
<context>
    <name>SerialLineDialog</name>
    <message>
        <location filename="../../app/trigger/buses/uart_trigger.cpp" line="-87"/>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Idle High</source>
        <translation>閒置為高</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Idle Low</source>
        <translation>閒置為低</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+21"/>
        <source>Tx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-20"/>
        <location line="+20"/>
        <source>Rx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Baud Rate</source>
        <translation>鮑率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Simple Trigger</source>
        <translation>簡易觸發</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start of frame</source>
        <translation>訊框開始</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End of frame</source>
        <translation>訊框結束</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Break/Idle frame</source>
        <translation>中斷/閒置訊框</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parity Error</source>
        <translation>同位錯誤</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Bypass</source>
        <translation>略過</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Data(s) after Break</source>
        <translation>中斷後的資料數</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Data (ASCII)</source>
        <translation>資料 (ASCII)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Data (Hex)</source>
        <translation>資料 (十六進位)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data Size</source>
        <translation>資料大小</translation>
    </message>
</context>
<context>
    <name>ShortcutSettingModel</name>
    <message>
        <location filename="../../app/shell/option_models.cpp" line="+40"/>
        <source>Action</source>
        <translation>動作</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Keyboard Shortcut</source>
        <translation>鍵盤快速鍵</translation>
    </message>
    <message>
        <location filename="../../app/shell/shortcuts.h" line="+16"/>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save As</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toggle Menubar and Control Panel</source>
        <translation>切換功能列與控制面板</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Run / Stop</source>
        <translation>執行 / 停止</translation>
    </message>
</context>
<context>
    <name>SpectrumPage</name>
    <message>
        <location filename="../../app/subwindow/spectrum_page.cpp" line="+117"/>
        <source>Frequency</source>
        <translation>頻率</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Level</source>
        <translation>參考準位</translation>
    </message>
</context>
<context>
    <name>SpeedBox</name>
    <message>
        <location filename="../../app/validation/pages/speed_box.cpp" line="+10"/>
        <source>Customized Speed</source>
        <translation>自訂速度</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Speed Mode</source>
        <translation>速度模式</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Standard Mode ( Max: 100Kbit/s )</source>
        <translation>標準模式（最高：100Kbit/s）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fast Mode ( Max: 400Kbit/s)</source>
        <translation>快速模式（最高：400Kbit/s）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fast Mode + ( Max: 1Mbit/s )</source>
        <translation>快速模式 +（最高：1Mbit/s）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High Speed Mode ( Max: 3.4Mbit/s )</source>
        <translation>高速模式（最高：3.4Mbit/s）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ultra Fast Mode ( Max 5Mbit/s )</source>
        <translation>超快速模式（最高 5Mbit/s）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Kbit/s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpiDecodeForm</name>
    <message>
        <location filename="../../app/validation/buses/spi_pages.cpp" line="-143"/>
        <source>SDI Edge</source>
        <translation>SDI 邊緣</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active High</source>
        <translation>高電位有效</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Active Low</source>
        <translation>低電位有效</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Rising</source>
        <translation>上升</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+1"/>
        <source>Falling</source>
        <translation>下降</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MSB First</source>
        <translation>MSB 優先</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>LSB First</source>
        <translation>LSB 優先</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> bits</source>
        <translation> 位元</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Chip Select Edge</source>
        <translation>晶片選擇邊緣</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDO Edge</source>
        <translation>SDO 邊緣</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frame Guard Time</source>
        <translation>訊框保護時間</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>4-wire SPI</source>
        <translation>4 線 SPI</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Data Format</source>
        <translation>資料格式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bit Order</source>
        <translation>位元順序</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Word Size</source>
        <translation>字組大小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Valid From SCLK</source>
        <translation>資料自 SCLK 起有效</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S/R Clock</source>
        <translation>S/R 時脈</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <location filename="../../common/widgets/status_line.cpp" line="+127"/>
        <source>Saved to %1</source>
        <translation>已儲存至 %1</translation>
    </message>
</context>
<context>
    <name>Svi2Lists</name>
    <message>
        <location filename="../../common/clause/buses/svi2_lists.cpp" line="+32"/>
        <source>Not %1(0h)</source>
        <translation>非 %1(0h)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remove all LL droop(0h)</source>
        <translation>移除全部負載線壓降(0h)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Initial LL Slope -40%(1h)</source>
        <translation>初始負載線斜率 -40%(1h)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Initial LL Slope -20%(2h)</source>
        <translation>初始負載線斜率 -20%(2h)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Initial LL Slope(3h)</source>
        <translation>初始負載線斜率(3h)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Initial LL Slope +20%(4h)</source>
        <translation>初始負載線斜率 +20%(4h)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Initial LL Slope +40%(5h)</source>
        <translation>初始負載線斜率 +40%(5h)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Initial LL Slope +60%(6h)</source>
        <translation>初始負載線斜率 +60%(6h)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Initial LL Slope +80%(7h)</source>
        <translation>初始負載線斜率 +80%(7h)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remove all LL offset(0h)</source>
        <translation>移除全部負載線偏移(0h)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Initial offset -25 mV(1h)</source>
        <translation>初始偏移 -25 mV(1h)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Use Initial offset(2h)</source>
        <translation>使用初始偏移(2h)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Initial offset +25 mV(3h)</source>
        <translation>初始偏移 +25 mV(3h)</translation>
    </message>
    <message>
        <location line="+41"/>
        <location line="+5"/>
        <source>VDDNB Voltage</source>
        <translation>VDDNB 電壓</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>VDDNB Current</source>
        <translation>VDDNB 電流</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+2"/>
        <source>VDD Voltage</source>
        <translation>VDD 電壓</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>VDD Current</source>
        <translation>VDD 電流</translation>
    </message>
</context>
<context>
    <name>TestRun</name>
    <message>
        <location filename="../../app/validation/run/test_run.cpp" line="+124"/>
        <location filename="../../app/validation/run/validation.cpp" line="+178"/>
        <source>The instrument cannot run a test with these settings.</source>
        <translation>儀器無法以這些設定執行測試。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>All unsaved result will be lost when start new EV analysis, do you wish to save current EV result?</source>
        <translation>開始新的驗證分析時，所有未儲存的結果都將遺失，是否要儲存目前的驗證結果？</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Power Sequence</source>
        <translation type="unfinished">電源時序</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Electrical Validation</source>
        <translation type="unfinished">電氣驗證</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit %1</source>
        <translation>結束%1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Are you sure you want to leave %1?</source>
        <translation>確定要結束%1嗎？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you want to leave %1? Its unsaved results will be lost.</source>
        <translation>確定要結束%1嗎？未儲存的結果將會遺失。</translation>
    </message>
</context>
<context>
    <name>TestSession</name>
    <message>
        <location filename="../../app/validation/run/test_session.cpp" line="+48"/>
        <source>Device Required</source>
        <translation>需要裝置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EV analysis requires a connected OSQ device.
Without a device, the analysis cannot be run or re-run, even on imported waveforms.
Saved EV files can still be opened for viewing.</source>
        <translation>驗證分析需要連接 OSQ 裝置。
沒有裝置時，即使是匯入的波形也無法執行或重新執行分析。
已儲存的驗證檔仍可開啟檢視。</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Results Not Kept</source>
        <translation>結果未保留</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The results of the previous tab could not be kept while another tab uses the instrument: they are too large, or their files in the working directory are gone.
Its tables stay, but it can no longer show its values in the waveforms or in histograms.</source>
        <translation>另一個分頁使用儀器期間，無法保留上一個分頁的結果：結果過大，或其在工作資料夾中的檔案已不存在。
其表格仍保留，但已無法在波形或直方圖中顯示其數值。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>Stopped: judging the next acquisition would take about %1 of memory, and this computer has %2 available.</source>
        <translation>已停止：判定下一次擷取約需 %1 記憶體，而本電腦可用記憶體為 %2。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Acquisition Count: %1
Fail Count: %2</source>
        <translation>擷取次數：%1
失敗次數：%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stopped: the waveform could not be stored in the working directory.</source>
        <translation>已停止：無法將波形儲存至工作資料夾。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stopped: %1</source>
        <translation>已停止：%1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Stopped: the results of acquisition %1 could not be written to the working directory. They are kept until the results are cleared.</source>
        <translation>已停止：第 %1 次擷取的結果無法寫入工作資料夾。在清除結果之前，它們會保留在記憶體中。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopped: the results of acquisitions %1 could not be written to the working directory. They are kept until the results are cleared.</source>
        <translation>已停止：無法將第 %1 次擷取的結果寫入工作資料夾。這些結果會保留到清除結果為止。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Lost: the results of acquisition %1 have gone from the working directory. The overview still counts them, but their marks and histograms can no longer be shown or saved.</source>
        <translation>已遺失：第 %1 次擷取的結果已從工作資料夾中消失。總覽仍計入這些結果，但已無法顯示或儲存其標記與直方圖。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lost: the results of acquisitions %1 have gone from the working directory. The overview still counts them, but their marks and histograms can no longer be shown or saved.</source>
        <translation>已遺失：第 %1 次擷取的結果已從工作資料夾中消失。總覽仍計入這些結果，但已無法顯示或儲存其標記與直方圖。</translation>
    </message>
</context>
<context>
    <name>ThresholdBox</name>
    <message>
        <location filename="../../app/validation/pages/threshold_box.cpp" line="+15"/>
        <source>Threshold Settings</source>
        <translation>臨界值設定</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+5"/>
        <source>High Voltage Percent</source>
        <translation>高電壓百分比</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+5"/>
        <source>Low Voltage Percent</source>
        <translation>低電壓百分比</translation>
    </message>
    <message>
        <location filename="../../app/validation/pages/threshold_box.h" line="+24"/>
        <source>Referenced Voltage Value (Rise/Fall Edge Only]):</source>
        <translation>參考電壓值（僅上升/下降緣）：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Referenced Voltage Value:</source>
        <translation>參考電壓值：</translation>
    </message>
</context>
<context>
    <name>ThresholdButton</name>
    <message>
        <location filename="../../analysis/dialogs/threshold_button.cpp" line="+35"/>
        <source>Customize...</source>
        <translation>自訂...</translation>
    </message>
</context>
<context>
    <name>TransferTexts</name>
    <message>
        <location filename="../../apicore/analysers/i2c/i2c_events.cpp" line="+55"/>
        <source>RESTART</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>START</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(Rd)</source>
        <translation>(讀)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>(Wr)</source>
        <translation>(寫)</translation>
    </message>
</context>
<context>
    <name>TrigAdvSetting</name>
    <message>
        <location filename="../../app/dialogs/trigger/trig_adv_setting.cpp" line="+29"/>
        <source>Hold off</source>
        <translation>釋抑</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coupling</source>
        <translation>耦合</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>DC</source>
        <translation>DC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LF Reject</source>
        <translation>低頻抑制</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HF Reject</source>
        <translation>高頻抑制</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Noise Reject</source>
        <translation>雜訊抑制</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+11"/>
        <source>OFF</source>
        <translation>關閉</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Customize</source>
        <translation>自訂</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Please input trigger hold off time (range from %1 to %2)</source>
        <translation>請輸入觸發釋抑時間（範圍 %1 至 %2）</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Trigger Hold Off Settings</source>
        <translation>觸發釋抑設定</translation>
    </message>
</context>
<context>
    <name>TrigAdvSetting_Delay</name>
    <message>
        <location filename="../../app/dialogs/trigger/trig_adv_setting_delay.cpp" line="+21"/>
        <source>Event Count</source>
        <translation>事件次數</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Event Count:</source>
        <translation>事件次數：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Max. Event Count is %1.</source>
        <translation>事件次數最大為 %1。</translation>
    </message>
</context>
<context>
    <name>TrigAdvSetting_Width</name>
    <message>
        <location filename="../../app/dialogs/trigger/trig_adv_setting_width.cpp" line="+52"/>
        <source>Time &lt;= %1</source>
        <translation>時間 &lt;= %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time &gt; %1</source>
        <translation>時間 &gt; %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time != %1</source>
        <translation>時間 != %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 &lt; Time &lt; %2</source>
        <translation>%1 &lt; 時間 &lt; %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(Time &lt; %1) OR (Time &gt; %2)</source>
        <translation>（時間 &lt; %1）或（時間 &gt; %2）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time = %1</source>
        <translation>時間 = %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Pulse Width Settings</source>
        <translation>脈寬設定</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Either</source>
        <translation>任一</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Time &lt;=</source>
        <translation>時間 &lt;=</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time &gt;</source>
        <translation>時間 &gt;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time =</source>
        <translation>時間 =</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time !=</source>
        <translation>時間 !=</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>T1 &lt; Time &lt;= T2</source>
        <translation>T1 &lt; 時間 &lt;= T2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time &lt;= T1 or Time &gt; T2</source>
        <translation>時間 &lt;= T1 或 時間 &gt; T2</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Match</source>
        <translation>符合</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Match Time</source>
        <translation>符合時間</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Basic Unit : %1 ns</source>
        <translation>基本單位：%1 ns</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max Pulse Width : %1 s</source>
        <translation>最大脈寬：%1 s</translation>
    </message>
</context>
<context>
    <name>TrigSource</name>
    <message>
        <location filename="../../common/trigger/trig_types.cpp" line="+40"/>
        <source>EXT.</source>
        <translation>外部</translation>
    </message>
</context>
<context>
    <name>TrigType</name>
    <message>
        <location line="-30"/>
        <source>Edge</source>
        <translation>邊緣</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Video</source>
        <translation>視訊</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Width</source>
        <translation>脈寬</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Runt</source>
        <translation>矮脈衝</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pattern</source>
        <translation>碼型</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>State</source>
        <translation>狀態</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timeout</source>
        <translation>逾時</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Transition</source>
        <translation>轉換時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setup/Hold</source>
        <translation>建立/保持</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>B-Trigger</source>
        <translation>B 觸發</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B-Event</source>
        <translation>B 事件</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Window</source>
        <translation>視窗</translation>
    </message>
</context>
<context>
    <name>TriggerPanel</name>
    <message>
        <location filename="../../app/controls/trigger_panel.cpp" line="+243"/>
        <source>Source</source>
        <translation>訊號源</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level</source>
        <translation>準位</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Method</source>
        <translation>方式</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Setup</source>
        <translation>建立</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hold</source>
        <translation>保持</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setup Time...</source>
        <translation>建立時間...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hold Time...</source>
        <translation>保持時間...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Width Time</source>
        <translation>脈寬時間</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rising</source>
        <translation>上升</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Falling</source>
        <translation>下降</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Either</source>
        <translation>任一</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scan Line</source>
        <translation>掃描線</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Field</source>
        <translation>圖場</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Odd Field</source>
        <translation>奇數圖場</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Even Field</source>
        <translation>偶數圖場</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>And</source>
        <translation>AND</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nand</source>
        <translation>NAND</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entered</source>
        <translation>進入</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exited</source>
        <translation>離開</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Present &gt;</source>
        <translation>持續 &gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Present &lt;</source>
        <translation>持續 &lt;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Range</source>
        <translation>範圍</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OR</source>
        <translation>OR</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Please input the trigger level in %1 (range from %2 to %3)</source>
        <translation>請輸入觸發準位，單位 %1（範圍 %2 至 %3）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Trigger Level Settings</source>
        <translation>觸發準位設定</translation>
    </message>
</context>
<context>
    <name>TypedValue</name>
    <message>
        <location filename="../../common/text/value_parse.cpp" line="-42"/>
        <source>This is not a number.</source>
        <translation>這不是數字。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This is no number: it has more than one decimal sign, or a gap.</source>
        <translation>這不是數字：小數點多於一個，或中間有空格。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Only a number is taken here, not &quot;%1&quot;.</source>
        <translation>此處只接受數字，不接受「%1」。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;%1&quot; is no unit of this value, which is in %2.</source>
        <translation>「%1」不是此值的單位，此值的單位為 %2。</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+4"/>
        <location filename="../../app/validation/buses/uart_pages.cpp" line="+2"/>
        <source>This number is too large.</source>
        <translation>此數字過大。</translation>
    </message>
</context>
<context>
    <name>UART_Trigger</name>
    <message>
        <location filename="../../app/trigger/buses/uart_trigger.cpp" line="+17"/>
        <source>Option</source>
        <translation>選項</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 bits</source>
        <translation>%1 位元</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data Bits</source>
        <translation>資料位元</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop Bits</source>
        <translation>停止位元</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parity</source>
        <translation>同位檢查</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Odd</source>
        <translation>奇同位</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Even</source>
        <translation>偶同位</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mark</source>
        <translation>標記同位</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Space</source>
        <translation>空白同位</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop bit Error</source>
        <translation>停止位元錯誤</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Hex Value</source>
        <translation>十六進位值</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ASCII</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>USB11_Trigger</name>
    <message>
        <location filename="../../app/trigger/buses/usb11_trigger.cpp" line="+21"/>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>USB Speed</source>
        <translation>USB 速度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full Speed</source>
        <translation>全速</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Low Speed</source>
        <translation>低速</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Simple Trigger</source>
        <translation>簡易觸發</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start of frame</source>
        <translation>訊框開始</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End of frame</source>
        <translation>訊框結束</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SE0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bus Idle</source>
        <translation>匯流排閒置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Idle State</source>
        <translation>閒置狀態</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error Trigger</source>
        <translation>錯誤觸發</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PID Error</source>
        <translation>PID 錯誤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CRC5 Error</source>
        <translation>CRC5 錯誤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CRC16 Error</source>
        <translation>CRC16 錯誤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EOP Error</source>
        <translation>EOP 錯誤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bit Stuff Error</source>
        <translation>位元填充錯誤</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Address (A)</source>
        <translation>位址 (A)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Frame Number</source>
        <translation>訊框編號</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data</source>
        <translation>資料</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Any Offset</source>
        <translation>任意偏移</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fixed Offset</source>
        <translation>固定偏移</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Offset</source>
        <translation>偏移</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Byte(s)</source>
        <translation>位元組</translation>
    </message>
    <message>
        <location filename="../../common/clause/buses/usb11_clause_struct.cpp" line="+21"/>
        <source>Any</source>
        <translation>任意</translation>
    </message>
</context>
<context>
    <name>USBPD_Trigger</name>
    <message>
        <location filename="../../app/trigger/buses/usbpd_trigger.cpp" line="+17"/>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data Rate</source>
        <translation>資料速率</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Simple Trigger</source>
        <translation>簡易觸發</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start of frame</source>
        <translation>訊框開始</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End of frame</source>
        <translation>訊框結束</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error Trigger</source>
        <translation>錯誤觸發</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SOP Error</source>
        <translation>SOP 錯誤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EOP Error</source>
        <translation>EOP 錯誤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chunked bit Error</source>
        <translation>Chunked 位元錯誤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CRC32 Error</source>
        <translation>CRC32 錯誤</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SOP Sequences</source>
        <translation>SOP 序列</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Message Header</source>
        <translation>訊息標頭</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Extended Message Header </source>
        <translation>延伸訊息標頭 </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Data Obj(s)</source>
        <translation>資料物件</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+10"/>
        <source>Offset</source>
        <translation>偏移</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Data (8 bits)</source>
        <translation>資料（8 位元）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fix Pos.</source>
        <translation>固定位置</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Byte(s)</source>
        <translation>位元組</translation>
    </message>
    <message>
        <location filename="../../common/clause/buses/usbpd_clause_struct.cpp" line="+29"/>
        <source>Any</source>
        <translation>任意</translation>
    </message>
</context>
<context>
    <name>Validation</name>
    <message>
        <location filename="../../app/validation/run/validation.cpp" line="-93"/>
        <source>Select EV File</source>
        <translation>選擇驗證檔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EV Settings (*.OEV *.oev *.json)</source>
        <translation>驗證設定 (*.OEV *.oev *.json)</translation>
    </message>
    <message>
        <location line="-30"/>
        <location line="+41"/>
        <location line="+10"/>
        <location line="+79"/>
        <location line="+9"/>
        <location line="+65"/>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <location line="-163"/>
        <source>File format Error!</source>
        <translation>檔案格式錯誤！</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unable to load the selected file!</source>
        <translation>無法載入所選的檔案！</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid EV Value</source>
        <translation>驗證數值無效</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>EV settings channel value is invalid</source>
        <translation>驗證設定的通道值無效</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Applying EV settings will clear ALL %1 entries from the Exclude List.</source>
        <translation>套用驗證設定會清除排除清單中全部 %1 個項目。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm Settings Change</source>
        <translation>確認變更設定</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Continue?</source>
        <translation>要繼續嗎？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No analyser judges the bus that they name.</source>
        <translation>沒有分析器能判定它們指定的匯流排。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing can be measured with their bus rate, voltages, word size or mode.</source>
        <translation>以其匯流排速率、電壓、字長或模式無法量測任何項目。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The working voltage must lie between 10 mV and 1000 V.</source>
        <translation>工作電壓必須介於 10 mV 與 1000 V 之間。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Each line of the bus needs an input of the instrument, and only the lines that may share one do.</source>
        <translation>匯流排的每條訊號線都需要儀器的一個輸入，只有允許共用的訊號線才能共用一個輸入。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The instrument cannot be set up to acquire the bus.</source>
        <translation>無法設定儀器以擷取該匯流排。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>They enable no item of the specification, so that a test would judge nothing.</source>
        <translation>它們未啟用規格中的任何項目，測試將無從判定。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Their bus clock is faster than the instrument can sample.</source>
        <translation>其匯流排時脈快於儀器所能取樣的速率。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A capture of %1 clocks holds not one clock of the bus.</source>
        <translation>%1 個時脈的擷取不含匯流排的任何一個時脈。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Its longest capture holds fewer clocks of the bus than the items need to be measured.</source>
        <translation>其最長的擷取所含的匯流排時脈少於量測這些項目所需的時脈。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The vertical position of the lines must be a number of divisions from -4 to 4 that leaves room above it for the bus&apos;s swing on the screen.</source>
        <translation>訊號線的垂直位置必須是 -4 到 4 格之間的數值，且其上方須在螢幕上留出匯流排擺幅的空間。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>None of the items that they enable has a limit, so that a test would judge nothing.</source>
        <translation>所啟用的項目均未設定限值，測試將無法判定任何內容。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Each item that they enable is measured only on traffic that the bus need not carry, such as a hot join, a hand-off or a target&apos;s reply, so that a test may judge nothing.</source>
        <translation>所啟用的每個項目只能在匯流排不一定出現的通訊中量測，例如熱加入、控制權移交或目標裝置的回應，因此測試可能無法判定任何內容。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Judging a capture of that many clocks takes about %1 GB of memory, and this computer has %2 GB available.</source>
        <translation>判定如此多時脈的擷取約需 %1 GB 記憶體，而本電腦可用記憶體為 %2 GB。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The settings name a channel that this instrument does not have.</source>
        <translation>設定中指定了此儀器沒有的通道。</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Select EV Capture Log</source>
        <translation>選擇驗證擷取記錄</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EV Capture Log (*.bin);;All Files (*)</source>
        <translation>驗證擷取記錄 (*.bin);;所有檔案 (*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Import Power Sequence Test Settings</source>
        <translation>匯入電源時序測試設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test Settings (*.csv *.CSV *.txt *.TXT)</source>
        <translation>測試設定 (*.csv *.CSV *.txt *.TXT)</translation>
    </message>
</context>
<context>
    <name>ValidationReports</name>
    <message>
        <location filename="../../app/validation/reports/validation_reports.cpp" line="+64"/>
        <source>Save as Html Report Process</source>
        <translation>另存為 HTML 報告處理中</translation>
    </message>
    <message>
        <location line="+89"/>
        <location line="+133"/>
        <source>Save EV Report</source>
        <translation>儲存驗證報告</translation>
    </message>
    <message>
        <location line="-133"/>
        <source>No EV report data to export.</source>
        <translation>沒有可匯出的驗證報告資料。</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Saved %1 pages, one for each acquisition; the first is %2</source>
        <translation>已儲存 %1 個頁面，每次擷取一個；第一個為 %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>[Modified - not original]</source>
        <translation>[已修改 - 非原始資料]</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>File saving failed. Please check your permission or close the opening file</source>
        <translation>檔案儲存失敗，請檢查權限或關閉已開啟的檔案</translation>
    </message>
</context>
<context>
    <name>VerticalControls</name>
    <message>
        <location filename="../../app/dialogs/channel/vertical_controls.cpp" line="+62"/>
        <source>VOLT DIV</source>
        <translation>伏特/格</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>POSITION</source>
        <translation>位置</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Display Position</source>
        <translation>顯示位置</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Voltage Offset</source>
        <translation>電壓偏移</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Input voltage offset value, in divisions (%1 to %2):</source>
        <translation>輸入電壓偏移值，單位為格（%1 至 %2）：</translation>
    </message>
</context>
<context>
    <name>VirtualClauseTrig_UI</name>
    <message>
        <location filename="../../app/trigger/framework/virtual_clause_trig_ui.cpp" line="+52"/>
        <source>Clause Trigger</source>
        <translation>條件式觸發</translation>
    </message>
</context>
<context>
    <name>VirtualGeneralSettings_EV</name>
    <message>
        <location filename="../../app/validation/buses/uart_pages.cpp" line="-53"/>
        <location filename="../../app/validation/pages/general_page.cpp" line="+128"/>
        <source> V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/validation/pages/general_page.cpp" line="-94"/>
        <source>Caution: 50ohm resistance is required</source>
        <translation>注意：需要 50ohm 電阻</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Channel Settings</source>
        <translation>通道設定</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>(Invalid) OSQ Channel %1</source>
        <translation>（無效）OSQ 通道 %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>OSQ Channel %1</source>
        <translation>OSQ 通道 %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>x10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Direct-in</source>
        <translation>直接輸入</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Probe Settings:</source>
        <translation>探棒設定：</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Working Voltage(V&lt;sub&gt;DD&lt;/sub&gt;):</source>
        <translation>工作電壓(V&lt;sub&gt;DD&lt;/sub&gt;)：</translation>
    </message>
</context>
<context>
    <name>VirtualMeasSettings_UI</name>
    <message>
        <location filename="../../analysis/dialogs/virtual_meas_settings_ui.cpp" line="+26"/>
        <source>Entire Waveform</source>
        <translation>整個波形</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Next</source>
        <translation>下一個</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous</source>
        <translation>上一個</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Edge Pass Count</source>
        <translation>邊緣通過次數</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> Sample(s)</source>
        <translation> 個取樣點</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Time Range:</source>
        <translation>時間範圍：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>From:</source>
        <translation>從：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>To:</source>
        <translation>到：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(Unit: ns/S)</source>
        <translation>（單位：ns/S）</translation>
    </message>
</context>
<context>
    <name>VirtualTriggerSettings_EV</name>
    <message>
        <location filename="../../app/validation/pages/trigger_page.cpp" line="+34"/>
        <source>Packet Trigger is only for CH1~CH4(Main Device)</source>
        <translation>封包觸發僅適用於 CH1~CH4（主裝置）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Trigger Settings</source>
        <translation>觸發設定</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Equal / Not Equal</source>
        <translation>等於 / 不等於</translation>
    </message>
</context>
<context>
    <name>WaveTabs</name>
    <message>
        <location filename="../../app/controls/wave_tabs.cpp" line="+72"/>
        <source>untitled</source>
        <translation>未命名</translation>
    </message>
</context>
<context>
    <name>WfmSubWnd</name>
    <message>
        <location filename="../../app/files/data_export.cpp" line="+171"/>
        <source>Timestamp (%1)</source>
        <translation>時間戳記 (%1)</translation>
    </message>
    <message>
        <location filename="../../app/files/settings_report.cpp" line="+39"/>
        <source>Sample</source>
        <translation>取樣</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Average</source>
        <translation>平均</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Envelope</source>
        <translation>包絡</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak Detect</source>
        <translation>峰值偵測</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High Resolution</source>
        <translation>高解析度</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Samples</source>
        <translation>取樣點</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enhanced Bits</source>
        <translation>增強位元</translation>
    </message>
    <message>
        <location line="+11"/>
        <location filename="../../app/files/trigger_report.cpp" line="+12"/>
        <source>DC</source>
        <translation>DC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AC</source>
        <translation>AC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full BW</source>
        <translation>全頻寬</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>100 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>20 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../app/files/trigger_report.cpp" line="-2"/>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Single</source>
        <translation>單次</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HF Reject</source>
        <translation>高頻抑制</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LF Reject</source>
        <translation>低頻抑制</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Noise Reject</source>
        <translation>雜訊抑制</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+12"/>
        <source>Rising</source>
        <translation>上升</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+13"/>
        <source>Falling</source>
        <translation>下降</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+3"/>
        <location line="+2"/>
        <source>Either</source>
        <translation>任一</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Positive</source>
        <translation>正</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Negative</source>
        <translation>負</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scan Line</source>
        <translation>掃描線</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Field</source>
        <translation>圖場</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Odd Field</source>
        <translation>奇數圖場</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Even Field</source>
        <translation>偶數圖場</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Don&apos;t care</source>
        <translation>無關</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Changing</source>
        <translation>變化</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Entered</source>
        <translation>進入</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exited</source>
        <translation>離開</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Present &gt;</source>
        <translation>持續 &gt;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Present &lt;</source>
        <translation>持續 &lt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Range</source>
        <translation>範圍</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OR</source>
        <translation>OR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>And</source>
        <translation>AND</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nand</source>
        <translation>NAND</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pattern exits</source>
        <translation>碼型離開</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timeout</source>
        <translation>逾時</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit Window</source>
        <translation>離開視窗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter Window</source>
        <translation>進入視窗</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>B rise %1after A rise</source>
        <translation>A 上升後 %1B 上升</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>B fall %1after A rise</source>
        <translation>A 上升後 %1B 下降</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B rise %1after A fall</source>
        <translation>A 下降後 %1B 上升</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>B fall %1after A fall</source>
        <translation>A 下降後 %1B 下降</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Violation on clock rising edge</source>
        <translation>時脈上升緣違規</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Violation on clock falling edge</source>
        <translation>時脈下降緣違規</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Violation on clock changing edge</source>
        <translation>時脈變化邊緣違規</translation>
    </message>
    <message>
        <location line="+77"/>
        <location line="+82"/>
        <source>Off</source>
        <translation>關閉</translation>
    </message>
    <message>
        <location filename="../../app/subwindow/decode_reports.cpp" line="+31"/>
        <source>Nothing was decoded in this frame.</source>
        <translation>此畫面未解碼出任何內容。</translation>
    </message>
    <message>
        <location filename="../../app/subwindow/ui_wfm_sub_wnd.cpp" line="+116"/>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  Time Meas  </source>
        <translation>  時間量測  </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  Vertical Meas  </source>
        <translation>  垂直量測  </translation>
    </message>
    <message>
        <location filename="../../app/subwindow/wfm_sub_wnd.cpp" line="+299"/>
        <source>Measurement</source>
        <translation>量測</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>FFT %1</source>
        <translation>FFT %1</translation>
    </message>
</context>
<context>
    <name>WindowChrome</name>
    <message>
        <location filename="../../app/controls/window_chrome.cpp" line="+31"/>
        <source>OSQ User Manual</source>
        <translation>OSQ 使用手冊</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decode / Trigger Manual</source>
        <translation>解碼 / 觸發手冊</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electrical Validation Manual</source>
        <translation>電氣驗證手冊</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power on Timing Sequence Manual</source>
        <translation>上電時序手冊</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Demo Mode</source>
        <translation>示範模式</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Re-Analysis Mode</source>
        <translation>重新分析模式</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Modified - not original</source>
        <translation>已修改 - 非原始資料</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The manual was not found:</source>
        <translation>找不到手冊：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No program could open the manual:</source>
        <translation>沒有程式可以開啟手冊：</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Language Not Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The language file %1 is damaged or missing, so the program speaks English.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Settings File Not Usable</source>
        <translation>設定檔無法使用</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>These settings files are not regular files, so their settings cannot be read or kept, and the defaults are used: %1</source>
        <translation>這些設定檔不是一般檔案，無法讀取或保存其設定，將使用預設值：%1</translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+18"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Are you sure you want to exit the program? All unsaved changes will be lost.</source>
        <translation>確定要結束程式嗎？所有未儲存的變更都將遺失。</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Are you sure you want to exit the program?</source>
        <translation>確定要結束程式嗎？</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>WorkDirSelDlg</name>
    <message>
        <location filename="../../app/shell/work_dir_sel_dlg.cpp" line="+46"/>
        <source>Working Directory Settings</source>
        <translation>工作資料夾設定</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Working Directory</source>
        <translation>工作資料夾</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Software temporary directory</source>
        <translation>軟體暫存資料夾</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Disk Free Space</source>
        <translation>磁碟可用空間</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Select Working Directory</source>
        <translation>選擇工作資料夾</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Working Directory Selection</source>
        <translation>工作資料夾選擇</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The selected directory is not in local HDD, do you wish to continue</source>
        <translation>所選的資料夾不在本機硬碟上，是否要繼續</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Working Directory Error</source>
        <translation>工作資料夾錯誤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The selected working directory is not accessible, please select another directory</source>
        <translation>無法存取所選的工作資料夾，請選擇其他資料夾</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>XBaseT1S_Trigger</name>
    <message>
        <location filename="../../app/trigger/buses/xbaset1s_trigger.cpp" line="+22"/>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DATA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Simple Trigger</source>
        <translation>簡易觸發</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start of frame</source>
        <translation>訊框開始</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End of frame</source>
        <translation>訊框結束</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>COMMIT_SYNC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SSD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BEACON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ESD HB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ESD BRS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ESD JAB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ESD OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ESD ERR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preamble Error</source>
        <translation>前導碼錯誤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbol Error(NIT)</source>
        <translation>符號錯誤(NIT)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frame Error</source>
        <translation>訊框錯誤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FCS Error</source>
        <translation>FCS 錯誤</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Option</source>
        <translation>選項</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preamble Count</source>
        <translation>前導碼計數</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum</source>
        <translation>最大值</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimum</source>
        <translation>最小值</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reference Point Adjust</source>
        <translation>參考點調整</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1st Position</source>
        <translation>第 1 個位置</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <source> ns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-1"/>
        <source>2nd Position</source>
        <translation>第 2 個位置</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Data</source>
        <translation>資料</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Type</source>
        <translation>資料類型</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+4"/>
        <source>Raw Data</source>
        <translation>原始資料</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>IPv4 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>IPv4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>IP Source</source>
        <translation>IP 來源</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>IP Destination</source>
        <translation>IP 目的</translation>
    </message>
</context>
<context>
    <name>ZoneWindow</name>
    <message>
        <location filename="../../app/subwindow/zone_window.cpp" line="+25"/>
        <source>Zone View</source>
        <translation>區域檢視</translation>
    </message>
</context>
<context>
    <name>cMultiDevDlg</name>
    <message>
        <location filename="../../app/dialogs/instrument/multi_dev_dlg.cpp" line="+43"/>
        <source>not connected</source>
        <translation>未連接</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>connection incorrect</source>
        <translation>連接錯誤</translation>
    </message>
    <message>
        <location line="+153"/>
        <source>Select the device for stack</source>
        <translation>選擇要堆疊的裝置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Single Device Mode</source>
        <translation>單機模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stack Mode</source>
        <translation>堆疊模式</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(Please connect the MCX-MCX cables according to the following picture in order to synchronize the stacked devices)</source>
        <translation>（請依下圖連接 MCX-MCX 線材，以同步堆疊的裝置）</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Device</source>
        <translation>裝置</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+1"/>
        <source>Serial No.</source>
        <translation>序號</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stack Order</source>
        <translation>堆疊順序</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto Detect</source>
        <translation>自動偵測</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+191"/>
        <source>Connection OK</source>
        <translation>連接正常</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Detecting</source>
        <translation>偵測中</translation>
    </message>
</context>
<context>
    <name>eSPI_Trigger</name>
    <message>
        <location filename="../../common/clause/buses/espi_packets.cpp" line="+74"/>
        <source>Any Command</source>
        <translation>任意命令</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+15"/>
        <source>User-Defined</source>
        <translation>使用者自訂</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Any Response</source>
        <translation>任意回應</translation>
    </message>
</context>
<context>
    <name>ev::I2S_EV</name>
    <message>
        <location filename="../../apicore/analysers/i2s/i2s_ev.cpp" line="+176"/>
        <source>Slot %1:</source>
        <translation>時槽 %1:</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../../app/main.cpp" line="+32"/>
        <source>Orvek Digital Storage Oscilloscope</source>
        <translation>Orvek 數位儲存示波器</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select OvVISA server host &lt;type&gt;</source>
        <translation>選擇 OvVISA 伺服器主機 &lt;type&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select OvVISA host &lt;port&gt;</source>
        <translation>選擇 OvVISA 主機 &lt;port&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Let the gRPC host listen on &lt;ip&gt; (anyone who can reach it can control the instrument and its files; 127.0.0.1 when not given)</source>
        <translation>讓 gRPC 主機在 &lt;ip&gt; 上監聽（任何能連到它的人都能控制儀器及其檔案；未指定時為 127.0.0.1）</translation>
    </message>
</context>
<context>
    <name>tbaEnvSettingModel</name>
    <message>
        <location filename="../../common/settings/env_settings.h" line="+39"/>
        <source>Working Directory</source>
        <translation>工作資料夾</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default Digital Label Height</source>
        <translation>預設數位標籤高度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Voltage Scale on The Right Side</source>
        <translation>在右側顯示電壓刻度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Time Scale on The Bottom Side</source>
        <translation>在底部顯示時間刻度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use Default Settings on Startup</source>
        <translation>啟動時使用預設設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Waveform Captured Time</source>
        <translation>顯示波形擷取時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable Exit Hint MessageBox</source>
        <translation>停用結束提示訊息框</translation>
    </message>
    <message>
        <location filename="../../app/shell/option_models.cpp" line="-6"/>
        <source>Property</source>
        <translation>屬性</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value</source>
        <translation>值</translation>
    </message>
</context>
<context>
    <name>tbaEnvSlider</name>
    <message>
        <location filename="../../app/shell/option_editors.cpp" line="+47"/>
        <source>Default</source>
        <translation>預設</translation>
    </message>
</context>
</TS>
