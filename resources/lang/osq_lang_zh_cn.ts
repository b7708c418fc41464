<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AdditionalChSetting</name>
    <message>
        <location filename="../../app/dialogs/logic/additional_ch_setting.cpp" line="+16"/>
        <source>Additional Channel Settings</source>
        <translation>其他通道设置</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Digital</source>
        <translation>数字</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+15"/>
        <source>Decode</source>
        <translation>解码</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>The digital channels must be enabled in order to do Digital Protocol Decode</source>
        <translation>必须启用数字通道才能进行数字协议解码</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you wish to enable the digital channels and switch to LYR mode</source>
        <translation>是否启用数字通道并切换到 LYR 模式</translation>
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
        <translation>范围内</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not In Range</source>
        <translation>范围外</translation>
    </message>
</context>
<context>
    <name>AutoSaveSettingDlg</name>
    <message>
        <location filename="../../app/files/auto_save_setting_dlg.cpp" line="+45"/>
        <source>Auto Save Settings</source>
        <translation>自动保存设置</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Apply &amp;&amp; Start Auto Save</source>
        <translation>应用并开始自动保存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Auto Save feature is not supported in Roll mode</source>
        <translation>滚动模式不支持自动保存功能</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>On Every Trigger</source>
        <translation>每次触发时</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>By Time Interval</source>
        <translation>按时间间隔</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+86"/>
        <source>Interval:</source>
        <translation>间隔：</translation>
    </message>
    <message>
        <location line="-86"/>
        <source>(Range: 0.1 s to 100000 s)</source>
        <translation>（范围：0.1 s 至 100000 s）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Excluding Timeout (Auto) Waveform</source>
        <translation>排除超时（自动）波形</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save Directory</source>
        <translation>保存目录</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save Format</source>
        <translation>保存格式</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Select Auto Save Directory</source>
        <translation>选择自动保存目录</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Save directory can&apos;t be empty</source>
        <translation>保存目录不能为空</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The path of the save directory is too long</source>
        <translation>保存目录的路径过长</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save directory is inaccessible</source>
        <translation>无法访问保存目录</translation>
    </message>
</context>
<context>
    <name>AutoSaver</name>
    <message>
        <location filename="../../app/files/auto_saver.cpp" line="+102"/>
        <source>Auto save could not write into %1: the disk is full. It goes on when there is room.</source>
        <translation>自动保存无法写入 %1：磁盘已满。有空间后会继续。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto save could not write into %1. It goes on trying.</source>
        <translation>自动保存无法写入 %1。它会继续尝试。</translation>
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
        <translation>选项</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serial data length</source>
        <translation>串行数据长度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type of data</source>
        <translation>数据类型</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Simple Trigger</source>
        <translation>简单触发</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start of frame</source>
        <translation>帧起始</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop of frame</source>
        <translation>帧结束</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error Trigger</source>
        <translation>错误触发</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CRC6 Error</source>
        <translation>CRC6 错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CRC4 Error</source>
        <translation>CRC4 错误</translation>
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
        <translation>无关(Xh)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Commands(0h)</source>
        <translation>命令(0h)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Register Communication(1h)</source>
        <translation>寄存器通信(1h)</translation>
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
        <translation>寄存器通信</translation>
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
        <translation>数据</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bypass</source>
        <translation>旁路</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>byte(s)</source>
        <translation>字节</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data Size</source>
        <translation>数据大小</translation>
    </message>
</context>
<context>
    <name>BusRate</name>
    <message>
        <location filename="../../app/trigger/buses/rate_row.cpp" line="+24"/>
        <source>The rate is out of range (%1 to %2 %3).</source>
        <translation>速率超出范围（%1 至 %2 %3）。</translation>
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
        <translation>数据速率</translation>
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
        <translation>数据段</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sample Point [%1%]</source>
        <translation>采样点 [%1%]</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Simple Trigger</source>
        <translation>简单触发</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start of frame</source>
        <translation>帧起始</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End of frame</source>
        <translation>帧结束</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data frame</source>
        <translation>数据帧</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remote frame</source>
        <translation>远程帧</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error frame</source>
        <translation>错误帧</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overload frame</source>
        <translation>过载帧</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ACK Error</source>
        <translation>ACK 错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CRC Error</source>
        <translation>CRC 错误</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>11 Bits ID</source>
        <translation>11 位 ID</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>29 Bits ID</source>
        <translation>29 位 ID</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+10"/>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>11 Bits ID + Data</source>
        <translation>11 位 ID + 数据</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>29 Bits ID + Data</source>
        <translation>29 位 ID + 数据</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trigger On</source>
        <translation>触发条件</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Data Position Offset</source>
        <translation>数据位置偏移</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data Offset</source>
        <translation>数据偏移</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>byte(s)</source>
        <translation>字节</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Byte %1</source>
        <translation>字节 %1</translation>
    </message>
</context>
<context>
    <name>CaptureReplay</name>
    <message>
        <location filename="../../app/validation/run/capture_replay.cpp" line="+61"/>
        <location line="+6"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Unable to open the selected file!</source>
        <translation>无法打开所选文件！</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Invalid or unsupported EV Capture Log file.</source>
        <translation>验证采集日志文件无效或不受支持。</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Replaying EV capture log...</source>
        <translation>正在回放验证采集日志...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Processing...</source>
        <translation>处理中...</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Decoding record %1 (%2%)...</source>
        <translation>正在解码记录 %1 (%2%)...</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Refreshing reports...</source>
        <translation>正在刷新报告...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Updating panel state...</source>
        <translation>正在更新面板状态...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Repainting waveform...</source>
        <translation>正在重绘波形...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Resuming display...</source>
        <translation>正在恢复显示...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Records read: %1
Records decoded: %2
Cached for browsing: %3
Skipped (unreadable record): %4

Use the wave-browse spinner to navigate each replayed waveform; Detail panel will update for the selected wave.
To re-decode with different thresholds, open the EV Settings dialog and click Apply -- this file stays loaded until you exit EV mode.</source>
        <translation>已读取记录：%1
已解码记录：%2
已缓存供浏览：%3
已跳过（无法读取的记录）：%4

使用波形浏览选择器切换每个回放的波形；详细信息面板会随所选波形更新。
若要以不同的阈值重新解码，请打开验证设置对话框并单击“应用”-- 在退出验证模式前，此文件会保持加载。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Replay Canceled</source>
        <translation>已取消回放</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Replay Complete</source>
        <translation>回放完成</translation>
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
        <translation>无法准备此文件的波形以重新分析。
当前报告保持不变。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The EV capture log file is missing or invalid.
The current report is left unchanged.

%1</source>
        <translation>验证采集日志文件丢失或无效。
当前报告保持不变。

%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not all waveforms of this file could be kept for saving.
Please re-open the file before saving it.</source>
        <translation>此文件的部分波形无法保留以供保存。
请重新打开文件后再保存。</translation>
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
        <translation>无法读取 %1</translation>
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
        <translation>直流电压</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OFF</source>
        <translation>关闭</translation>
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
        <translation>开启 / 关闭</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Coupling</source>
        <translation>耦合</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bandwidth</source>
        <translation>带宽</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Probe</source>
        <translation>探头</translation>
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
        <translation>全带宽</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Voltage</source>
        <translation>电压</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current</source>
        <translation>电流</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Current Probe</source>
        <translation>电流探头</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Voltage Probe</source>
        <translation>电压探头</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Input probe attenuation (mV/A)</source>
        <translation>输入探头衰减 (mV/A)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Input probe attenuation</source>
        <translation>输入探头衰减</translation>
    </message>
</context>
<context>
    <name>ClauseDiagram</name>
    <message>
        <location filename="../../app/trigger/framework/clause_diagram.cpp" line="+41"/>
        <source>Counter</source>
        <translation>计数器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>State %1</source>
        <translation>状态 %1</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+5"/>
        <source>Trigger</source>
        <translation>触发</translation>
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
        <translation>条件 %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Timer %1</source>
        <translation>定时器 %1</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Add State</source>
        <translation>添加状态</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add Counter</source>
        <translation>添加计数器</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Add Condition</source>
        <translation>添加条件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Timer</source>
        <translation>添加定时器</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Logic OR</source>
        <translation>逻辑 OR</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Logic AND</source>
        <translation>逻辑 AND</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>True</source>
        <translation>成立</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Trigger</source>
        <translation>触发</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>False</source>
        <translation>不成立</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Run from here</source>
        <translation>从此处运行</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reset %1</source>
        <translation>复位 %1</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Counter</source>
        <translation>计数器</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>time(s)</source>
        <translation>次</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Time</source>
        <translation>时间</translation>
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
        <translation>数据</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Type:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Slave Address:</source>
        <translation>从机地址：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Register Address (Lower):</source>
        <translation>寄存器地址（低位）：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Register Address:</source>
        <translation>寄存器地址：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Register Address (Upper):</source>
        <translation>寄存器地址（高位）：</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Data %1</source>
        <translation>数据 %1</translation>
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
        <translation>字节</translation>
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
        <translation>编辑</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>删除</translation>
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
        <translation>数据速率</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>bps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Simple Trigger</source>
        <translation>简单触发</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start of frame</source>
        <translation>帧起始</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End of frame</source>
        <translation>帧结束</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Arc power</source>
        <translation>电弧功率</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+36"/>
        <source>Address byte</source>
        <translation>地址字节</translation>
    </message>
    <message>
        <location line="-23"/>
        <location line="+24"/>
        <source>Data byte</source>
        <translation>数据字节</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+10"/>
        <source>Opcode byte</source>
        <translation>操作码字节</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Data (8 bits)</source>
        <translation>数据（8 位）</translation>
    </message>
    <message>
        <location filename="../../common/clause/buses/dali_clause_struct.cpp" line="+60"/>
        <source>Short Address</source>
        <translation>短地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Group Address</source>
        <translation>组地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Broadcast</source>
        <translation>广播</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Response</source>
        <translation>响应</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Special Command</source>
        <translation>特殊命令</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Short Address = %1</source>
        <translation>短地址 = %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Any Short Address</source>
        <translation>任意短地址</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Group Address = %1</source>
        <translation>组地址 = %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Any Group Address</source>
        <translation>任意组地址</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Any Resp.</source>
        <translation>任意响应</translation>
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
        <translation>电弧功率等级 = %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Any arc power</source>
        <translation>任意电弧功率</translation>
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
        <translation>数据速率</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>kHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Simple Trigger</source>
        <translation>简单触发</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SOF(Source)</source>
        <translation>SOF(源端)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EOF(Source)</source>
        <translation>EOF(源端)</translation>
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
        <translation>无应答</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Request</source>
        <translation>请求</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reply</source>
        <translation>应答</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>AUX Reply</source>
        <translation>AUX 应答</translation>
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
        <translation>I2C 应答</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>LENGTH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>bytes</source>
        <translation>字节</translation>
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
        <translation>信号开启</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Amplitude</source>
        <translation>幅度</translation>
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
        <translation>上升锯齿波</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ramp Down</source>
        <translation>下降锯齿波</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>DC Voltage</source>
        <translation>直流电压</translation>
    </message>
</context>
<context>
    <name>DecodePage</name>
    <message>
        <location filename="../../app/dialogs/logic/decode_page.cpp" line="+21"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Source</source>
        <translation>信号源</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Threshold</source>
        <translation>阈值</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add Analog Decode</source>
        <translation>添加模拟解码</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add Digital Decode</source>
        <translation>添加数字解码</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Digital Channels are disabled when ADC resolution set to 8 or 12</source>
        <translation>ADC 分辨率设为 8 或 12 位时禁用数字通道</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Protocol Decode</source>
        <translation>协议解码</translation>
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
        <translation>解码设置</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Threshold</source>
        <translation>阈值</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Bus Decode</source>
        <translation>总线解码</translation>
    </message>
</context>
<context>
    <name>DialogButton</name>
    <message>
        <location filename="../../common/widgets/dialog_look.cpp" line="+24"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <location filename="../../analysis/dialogs/dialog_parts.cpp" line="+60"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>DialogLook</name>
    <message>
        <location filename="../../common/widgets/dialog_look.cpp" line="+78"/>
        <source>This is not a number.</source>
        <translation>这不是数字。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is out of range.</source>
        <translation>数值超出范围。</translation>
    </message>
</context>
<context>
    <name>DigitalPage</name>
    <message>
        <location filename="../../app/dialogs/logic/digital_page.cpp" line="+36"/>
        <source>Signal</source>
        <translation>信号</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable Digital Channels</source>
        <translation>启用数字通道</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Digital Channels(Disabled in 14~16bit mode)</source>
        <translation>数字通道（14~16 位模式下禁用）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Digital Channels are disabled when ADC resolution set to 8 or 12</source>
        <translation>ADC 分辨率设为 8 或 12 位时禁用数字通道</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Threshold Level</source>
        <translation>阈值电平</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Enable Schmitt Circuit</source>
        <translation>启用施密特电路</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Add Channel</source>
        <translation>添加通道</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add Group Bus</source>
        <translation>添加组总线</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Adjust Color</source>
        <translation>调整颜色</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Adjust All Labels to Different Colors</source>
        <translation>将所有标签设为不同颜色</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Adjust All Labels to the Same Color</source>
        <translation>将所有标签设为相同颜色</translation>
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
        <translation>就绪</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Armed</source>
        <translation>已准备</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Xferring</source>
        <translation>传输中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trig&apos;d</source>
        <translation>已触发</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roll</source>
        <translation>滚动</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Processing</source>
        <translation>处理中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File Review</source>
        <translation>文件查看</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1, %2 (OSQ, LA)</source>
        <translation>%1、%2（OSQ、LA）</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>S/R: %1</source>
        <translation>采样率：%1</translation>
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
        <translation>总线</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Decode</source>
        <translation>解码</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../display/overlay/trigger_box.cpp" line="+20"/>
        <source>%1 Validation (Free Run)</source>
        <translation>%1 验证（自由运行）</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 Validation</source>
        <translation>%1 验证</translation>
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
        <translation>用户已暂停解码器</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Analysis Error!!</source>
        <translation>分析错误！！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Waveform!!</source>
        <translation>没有波形！！</translation>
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
        <translation>数字电压表 / 频率计</translation>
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
        <translation>刷新</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Frequency</source>
        <translation>频率</translation>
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
        <translation>CS# 与 SCLK 位于同一输入，两者各需独立的输入。</translation>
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
        <translation>启动设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Single Mode</source>
        <translation>单线模式</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dual Mode</source>
        <translation>双线模式</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Quad Mode</source>
        <translation>四线模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alert From I/O[1]</source>
        <translation>Alert 来自 I/O[1]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Alert From Alert Pin</source>
        <translation>Alert 来自 Alert 引脚</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CRC Check Enable</source>
        <translation>启用 CRC 校验</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CRC Check Disable</source>
        <translation>禁用 CRC 校验</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Trigger on</source>
        <translation>触发条件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Format Error</source>
        <translation>格式错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OPCode Error</source>
        <translation>操作码错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Response Error</source>
        <translation>响应错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status Error</source>
        <translation>状态错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CRC Error</source>
        <translation>CRC 错误</translation>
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
        <translation>响应</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Data Dir</source>
        <translation>数据方向</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Data Offset</source>
        <translation>数据偏移</translation>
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
        <translation>自动</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+28"/>
        <source> clocks</source>
        <translation> 个时钟</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>EV Advanced Settings</source>
        <translation>验证高级设置</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Customized</source>
        <translation>自定义</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Clock Count / Bit Rate: </source>
        <translation>时钟数 / 比特率：</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+12"/>
        <source>Duration of a Single Capture:</source>
        <translation>单次采集时长：</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>( Range =  %1~%2)</source>
        <translation>（范围 = %1~%2）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clock Count / Bit Rate:</source>
        <translation>时钟数 / 比特率：</translation>
    </message>
</context>
<context>
    <name>EVI2C_Decode</name>
    <message>
        <location filename="../../app/validation/buses/i2c_pages.cpp" line="+133"/>
        <source>Address Mode</source>
        <translation>地址模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>7-bit Addressing</source>
        <translation>7 位寻址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>8-bit Addressing (Including R/W in Address)</source>
        <translation>8 位寻址（地址含 R/W）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>10-bit Addressing</source>
        <translation>10 位寻址</translation>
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
        <translation>默认 (0000 1XXX)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>HS-Mode start reserved address(8-bit addressing) : </source>
        <translation>HS 模式起始保留地址（8 位寻址）：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start value select:</source>
        <translation>起始值选择：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value(binary):</source>
        <translation>值（二进制）：</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Write &amp; Read</source>
        <translation>写入和读取</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Write Only</source>
        <translation>仅写入</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Read Only</source>
        <translation>仅读取</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Nodes(Controller &amp; Targets)</source>
        <translation>所有节点（控制器和目标设备）</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Controller Only</source>
        <translation>仅控制器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Targets</source>
        <translation>所有目标设备</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Single Target</source>
        <translation>单个目标设备</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Frame Filter:</source>
        <translation>帧过滤：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Analysis Targets: </source>
        <translation>分析对象：</translation>
    </message>
</context>
<context>
    <name>EVI2C_Trigger</name>
    <message>
        <location filename="../../app/validation/buses/i2c_trigger_page.cpp" line="+63"/>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Write/Read:</source>
        <translation>写入/读取：</translation>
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
        <translation>读取</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Write</source>
        <translation>写入</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Address:</source>
        <translation>地址：</translation>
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
        <translation> 字节</translation>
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
        <translation>MSB 优先</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>LSB First</source>
        <translation>LSB 优先</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> bits</source>
        <translation> 位</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data Format</source>
        <translation>数据格式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bit Order</source>
        <translation>位顺序</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Bits</source>
        <translation>数据位</translation>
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
        <translation>左对齐</translation>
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
        <translation>数据速率</translation>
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
        <translation>范围内</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Out Range</source>
        <translation>范围外</translation>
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
        <translation>两者</translation>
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
        <translation> 帧</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pattern</source>
        <translation>码型</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duration</source>
        <translation>持续时间</translation>
    </message>
</context>
<context>
    <name>EVI3C_Decode</name>
    <message>
        <location filename="../../app/validation/buses/i3c_pages.cpp" line="+145"/>
        <source>Add</source>
        <translation>添加</translation>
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
        <location line="+2"/>
        <source>I2C Static Address</source>
        <translation>I2C 静态地址</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>I2C Devices</source>
        <translation>I2C 设备</translation>
    </message>
</context>
<context>
    <name>EVI3C_Device</name>
    <message>
        <location line="+89"/>
        <source>Enter a 7-bit hex address, for example 50h.</source>
        <translation>输入 7 位十六进制地址，例如 50h。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is reserved by the I3C specification and cannot be an I2C static address.</source>
        <translation>%1 是 I3C 规范保留的地址，不能作为 I2C 静态地址。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is already in the list.</source>
        <translation>%1 已在列表中。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>I2C Static Address</source>
        <translation>I2C 静态地址</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>I2C Static Address (h)</source>
        <translation>I2C 静态地址 (h)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>频率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time (When Communicating With I2C Legacy Devices)</source>
        <translation>时间（与 I2C 传统设备通信时）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time (Open Drain)</source>
        <translation>时间（开漏）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time (Push-Pull)</source>
        <translation>时间（推挽）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voltage</source>
        <translation>电压</translation>
    </message>
</context>
<context>
    <name>EVI3C_General</name>
    <message>
        <location filename="../../app/validation/buses/i3c_pages.cpp" line="-244"/>
        <source>SDR: Single Data Rate Mode (Max: 12.5 Mbps)</source>
        <translation>SDR：单倍数据速率模式（最高：12.5 Mbps）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HDR-DDR: HDR Double Data Rate Mode (Max: 25 Mbps)</source>
        <translation>HDR-DDR：HDR 双倍数据速率模式（最高：25 Mbps）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HDR-TSL: Tenary Symbol Legacy-inclusive-bus Mode (Max: 27.5 Mbps)</source>
        <translation>HDR-TSL：含传统器件总线的三元符号模式 (最高 27.5 Mbps)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HDR-TSP: HDR Tenary Symbol for Pure-bus Mode (Max: 39.5 Mbps)</source>
        <translation>HDR-TSP：纯 I3C 总线的 HDR 三元符号模式 (最高 39.5 Mbps)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HDR-BT: HDR Bulk Transport Mode</source>
        <translation>HDR-BT：HDR 批量传输模式</translation>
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
        <translation>帧过滤：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write &amp; Read</source>
        <translation>写入和读取</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Write Only</source>
        <translation>仅写入</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Read Only</source>
        <translation>仅读取</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Bus Configuration</source>
        <translation>总线配置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pure Bus: Only I3C devices are presented on the I3C Bus</source>
        <translation>纯总线：I3C 总线上只有 I3C 设备</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mixed Bus: At least one I2C Legacy Device is presented on the I3C Bus</source>
        <translation>混合总线：I3C 总线上至少有一个 I2C 传统设备</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Communicating with I2C Legacy Device</source>
        <translation>与 I2C 传统设备通信</translation>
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
        <translation>地址头优化</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On</source>
        <translation>开启</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On, first 7E/W of each capture Open Drain</source>
        <translation>开启，每次采集的第一个 7E/W 为开漏</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On, first 7E/W of the first capture Open Drain</source>
        <translation>开启，第一次采集的第一个 7E/W 为开漏</translation>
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
        <translation>关闭
START 之后的整个地址头均为开漏。

开启
A6 为开漏,A5..R/W 为推挽,ACK 为开漏。
只有 A6 = 1 的地址头会优化。总线初始化后的第一个 7E/W (R/W = 0) 也会优化。

开启,每次采集的第一个 7E/W 为开漏
同“开启”,但每次采集的第一个 7E/W 保持开漏。
被测设备在每次采集前都会重启时使用。

开启,第一次采集的第一个 7E/W 为开漏
同“开启”,但只有第一次采集的第一个 7E/W 保持开漏。
被测设备启动一次后持续运行时使用。

I3C Basic v1.2 4.3.2.2.2 / v1.1.1 5.1.2.2.2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>EVI3C_Trigger</name>
    <message>
        <location filename="../../app/validation/buses/i3c_trigger_page.cpp" line="+141"/>
        <source>Trigger on</source>
        <translation>触发条件</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Address:</source>
        <translation>地址：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Common Command Code (CCC):</source>
        <translation>通用命令码 (CCC)：</translation>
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
        <translation>音频设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decimation Rate:</source>
        <translation>抽取率：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Audio Frequency</source>
        <translation>音频频率</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>KHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Latch On Rise Only</source>
        <translation>仅在上升沿锁存</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Latch On Fall Only</source>
        <translation>仅在下降沿锁存</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stereo</source>
        <translation>立体声</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mono &amp;&amp; Stereo</source>
        <translation>单声道和立体声</translation>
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
        <translation>PDM 时钟速度：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>KHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rise/Fall Time Thresholds:</source>
        <translation>上升/下降时间阈值：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setup/Hold Reference Thresholds:</source>
        <translation>建立/保持参考阈值：</translation>
    </message>
</context>
<context>
    <name>EVRFFE_EVParam</name>
    <message>
        <location filename="../../app/validation/buses/mipi_limits.cpp" line="+20"/>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time (Full-Speed Operations)</source>
        <translation>时间（全速操作）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time (Half-Speed Data Response Operations)</source>
        <translation>时间（半速数据响应操作）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Voltage</source>
        <translation>电压</translation>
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
        <translation>频率范围</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard Frequency Range (32 kHz - 26 MHz)</source>
        <translation>标准频率范围 (32 kHz - 26 MHz)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard Frequency Range - 1/2 Sub-Rate  (32 kHz - 13 MHz)</source>
        <translation>标准频率范围 - 1/2 子速率 (32 kHz - 13 MHz)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extended Frequency Range (26 MHz - 52 MHz)</source>
        <translation>扩展频率范围 (26 MHz - 52 MHz)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extended Frequency Range - 1/2 Sub-Rate (26 MHz - 39 MHz)</source>
        <translation>扩展频率范围 - 1/2 子速率 (26 MHz - 39 MHz)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test Point</source>
        <translation>测试点</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BOM (Bus Owner Master)</source>
        <translation>BOM (总线所有者主设备)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Slave or non-BOM</source>
        <translation>从设备或非 BOM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read Operation</source>
        <translation>读取操作</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read</source>
        <translation>读取</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>sRead - Synchronous Read</source>
        <translation>sRead - 同步读取</translation>
    </message>
</context>
<context>
    <name>EVSMBUS_Decode</name>
    <message>
        <location filename="../../app/validation/buses/smbus_pages.cpp" line="+59"/>
        <source>Address Mode</source>
        <translation>地址模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>7-bit Addressing</source>
        <translation>7 位寻址</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>8-bit Addressing (Including R/W in Address)</source>
        <translation>8 位寻址（地址含 R/W）</translation>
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
        <translation>启动设置</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PEC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MCTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SBS (Smart Battery System)</source>
        <translation>SBS (智能电池系统)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SPD (Serial Presence Detect)</source>
        <translation>SPD (串行存在检测)</translation>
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
        <translation>选择验证所用的电气时序和电压阈值。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SMBus Specification:</source>
        <translation>SMBus 规范：</translation>
    </message>
</context>
<context>
    <name>EVSMBUS_Trigger</name>
    <message>
        <location line="+52"/>
        <source>7-bit Address:</source>
        <translation>7 位地址：</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Write/Read:</source>
        <translation>写入/读取：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>---</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rd</source>
        <translation>读</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wr</source>
        <translation>写</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>7-bit Address</source>
        <translation>7 位地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>8-bit Address(Include R/W)</source>
        <translation>8 位地址（含 R/W）</translation>
    </message>
</context>
<context>
    <name>EVSPI_Decode</name>
    <message>
        <location filename="../../app/validation/buses/spi_pages.cpp" line="+65"/>
        <source>A guard time cannot be negative.</source>
        <translation>保护时间不能为负值。</translation>
    </message>
    <message>
        <location line="+126"/>
        <source>4-wire SPI</source>
        <translation>4 线 SPI</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>3-wire SPI</source>
        <translation>3 线 SPI</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>3-wire SPI w/o CS</source>
        <translation>3 线 SPI (无 CS)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2-wire SPI w/o CS</source>
        <translation>2 线 SPI (无 CS)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>SDA Edge</source>
        <translation>SDA 边沿</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SDI Edge</source>
        <translation>SDI 边沿</translation>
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
        <translation>4 线 SPI</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>3-wire SPI</source>
        <translation>3 线 SPI</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> kHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clock Speed:</source>
        <translation>时钟速度：</translation>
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
        <translation>触发条件</translation>
    </message>
    <message>
        <location line="-22"/>
        <source> ns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Output Delay:</source>
        <translation>数据输出延迟：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fixed Offset</source>
        <translation>固定偏移</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Byte(s)</source>
        <translation>字节</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Data %1</source>
        <translation>数据 %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Data Pin:</source>
        <translation>数据引脚：</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Data - SDA</source>
        <translation>数据 - SDA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data In - SDI</source>
        <translation>数据输入 - SDI</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Data Out - SDO</source>
        <translation>数据输出 - SDO</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dual Data</source>
        <translation>双数据线</translation>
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
        <translation>仅显示从机地址：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High Speed (HS) Device</source>
        <translation>高速 (HS) 设备</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Low Speed (LS) Device</source>
        <translation>低速 (LS) 设备</translation>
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
        <translation>详细信息和 HTML 报告只显示此目标从机地址的传输。取消勾选可显示所有地址。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Analysis Scope</source>
        <translation>分析范围</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test Signals:</source>
        <translation>测试信号：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The address filter uses the command target SA, not the arbitration SA.</source>
        <translation>地址过滤使用命令的目标 SA，而非仲裁 SA。</translation>
    </message>
</context>
<context>
    <name>EVSettings_UI</name>
    <message>
        <location filename="../../app/validation/wizard/ev_settings_ui.cpp" line="+59"/>
        <source>Discard Changes</source>
        <translation>放弃更改</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you want to close the wizard? Its changed settings will be lost.</source>
        <translation>确定要关闭向导吗？更改过的设置将会丢失。</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Error</source>
        <translation type="unfinished">错误</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>A red value on this page is refused; its tool tip says why.</source>
        <translation>此页上红色的数值不被接受，其提示说明原因。</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Apply</source>
        <translation>应用</translation>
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
        <translation>导入验证设置</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../../app/validation/wizard/ev_settings_ui.cpp" line="-94"/>
        <source>The file names a bus or a speed mode that is not known.</source>
        <translation>该文件指定了未知的总线或速度模式。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load File Error</source>
        <translation>加载文件错误</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>File format Error!</source>
        <translation>文件格式错误！</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Save File Error</source>
        <translation>保存文件错误</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The settings could not be written to %1.</source>
        <translation>无法将设置写入 %1。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Orvek EV Files</source>
        <translation>Orvek 验证文件</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>JSON Files</source>
        <translation>JSON 文件</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export EV Settings</source>
        <translation>导出验证设置</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
是否要替换它？</translation>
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
        <translation>导入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Advance</source>
        <translation>高级</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous</source>
        <translation>上一步</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Electrical Validation</source>
        <translation>电气验证</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decode</source>
        <translation>解码</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trigger</source>
        <translation>触发</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Validation</source>
        <translation>验证</translation>
    </message>
</context>
<context>
    <name>EVUART_Decode</name>
    <message>
        <location filename="../../app/validation/buses/uart_pages.cpp" line="+166"/>
        <source>Idle High</source>
        <translation>空闲为高</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Idle Low</source>
        <translation>空闲为低</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Odd</source>
        <translation>奇校验</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Even</source>
        <translation>偶校验</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mark</source>
        <translation>标记校验</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Space</source>
        <translation>空格校验</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Data Bits</source>
        <translation>数据位</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Polarity</source>
        <translation>极性</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Parity</source>
        <translation>校验</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stop Bits</source>
        <translation>停止位</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MSB First</source>
        <translation>MSB 优先</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invert Bits</source>
        <translation>位反转</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Report Size:</source>
        <translation>报告大小：</translation>
    </message>
</context>
<context>
    <name>EVUART_EVParam</name>
    <message>
        <location filename="../../app/validation/buses/uart_limits.cpp" line="+49"/>
        <source>Baud Rate</source>
        <translation>波特率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voltage</source>
        <translation>电压</translation>
    </message>
</context>
<context>
    <name>EVUART_General</name>
    <message>
        <location filename="../../app/validation/buses/uart_pages.cpp" line="-126"/>
        <source>Data:</source>
        <translation>数据：</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Auto Detect</source>
        <translation>自动检测</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Voltage High(V&lt;sub&gt;High&lt;/sub&gt;):</source>
        <translation>高电压(V&lt;sub&gt;High&lt;/sub&gt;)：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voltage Low(V&lt;sub&gt;Low&lt;/sub&gt;):</source>
        <translation>低电压(V&lt;sub&gt;Low&lt;/sub&gt;)：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sample Rate: </source>
        <translation>采样率：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>bps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Baud Rate</source>
        <translation>波特率</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>A baud rate is a whole number of bps.</source>
        <translation>波特率须为整数 bps。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A baud rate is at least 1 bps.</source>
        <translation>波特率至少为 1 bps。</translation>
    </message>
</context>
<context>
    <name>EditValueChecker</name>
    <message>
        <location filename="../../common/widgets/edit_value_checker.cpp" line="+35"/>
        <source>This is no value of %1 bits.
Type it in binary with a &quot;b&quot; (%2), in hexadecimal with an &quot;h&quot; (%3), with X for bits of any value (%4), or as a decimal number from 0 to %5.</source>
        <translation>这不是 %1 位的值。
请以二进制加“b”（%2）、十六进制加“h”（%3）输入，X 代表任意值的位（%4）；或输入 0 至 %5 的十进制数。</translation>
    </message>
</context>
<context>
    <name>EnvSettingDlg</name>
    <message>
        <location filename="../../app/shell/env_setting_dlg.cpp" line="+34"/>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Shortcut</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Some settings could not be stored.</source>
        <translation>部分设置无法保存。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>EthernetRows</name>
    <message>
        <location filename="../../app/trigger/buses/ethernet_rows.cpp" line="+35"/>
        <source>Destination Address</source>
        <translation>目的地址</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Source Address</source>
        <translation>源地址</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ethertype/Length</source>
        <translation>Ethertype/长度</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Offset</source>
        <translation>偏移</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Byte %1</source>
        <translation>字节 %1</translation>
    </message>
</context>
<context>
    <name>EvJsonError</name>
    <message>
        <location filename="../../common/validation/models/virtual_ev_struct.cpp" line="+22"/>
        <source>The settings have no form of a document.</source>
        <translation>这些设置没有文档形式。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file cannot be read, or is no JSON document.</source>
        <translation>无法读取该文件，或它不是 JSON 文档。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The text is no JSON document.</source>
        <translation>该文本不是 JSON 文档。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The document names no bus that can be validated.</source>
        <translation>该文档未指定可验证的总线。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A channel names no line of the bus, or has no probe.</source>
        <translation>某个通道未指定总线的信号线，或没有探头。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A channel&apos;s probe is neither &quot;x10&quot; nor &quot;direct-in&quot;.</source>
        <translation>某个通道的探头既不是“x10”也不是“direct-in”。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A channel&apos;s source is no input of the instrument.</source>
        <translation>某个通道的信号源不是仪器的输入。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A limit names no item of the bus.</source>
        <translation>某个限值未指定总线的项目。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A setting is of the wrong type or out of its range.</source>
        <translation>某个设置的类型错误或超出其范围。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A limit&apos;s minimum or maximum is not a number.</source>
        <translation>某个限值的最小值或最大值不是数字。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The capture&apos;s clock count is no whole number of clocks.</source>
        <translation>采集的时钟数不是整数。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The capture&apos;s clock count lies beyond the range of -2147483648 to 2147483647.</source>
        <translation>采集的时钟数超出 -2147483648 到 2147483647 的范围。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The document cannot be read.</source>
        <translation>无法读取该文档。</translation>
    </message>
</context>
<context>
    <name>EvLimit</name>
    <message>
        <location filename="../../common/validation/limits/limit_text.cpp" line="+135"/>
        <source>Type a number with its unit (%1), or %2 for no limit.</source>
        <translation>请输入数字及其单位（%1），或输入 %2 表示不设限。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>“%1”不是数字。</translation>
    </message>
</context>
<context>
    <name>EvResultTables</name>
    <message>
        <location filename="../../app/validation/results/ev_result_tables.cpp" line="+229"/>
        <source>Double-click an item for its details.</source>
        <translation>双击项目以查看详细信息。</translation>
    </message>
    <message>
        <location line="+260"/>
        <source>Overview</source>
        <translation>概览</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Overview[Modified]</source>
        <translation>概览[已修改]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Detail</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Detail[Modified]</source>
        <translation>详细信息[已修改]</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>Show Values...</source>
        <translation>显示数值...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mark to exclude</source>
        <translation>标记为排除</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unmark</source>
        <translation>取消标记</translation>
    </message>
</context>
<context>
    <name>EvTestItem</name>
    <message>
        <location filename="../../common/validation/limits/ev_spec_row.cpp" line="+19"/>
        <source>(Target)</source>
        <translation>(目标设备)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(Targets)</source>
        <translation>(所有目标设备)</translation>
    </message>
    <message>
        <location filename="../../common/validation/limits/i2c_limits.cpp" line="+30"/>
        <source>Hold time(repeated) START condition</source>
        <translation>(重复) START 条件保持时间</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Set-up time for a repeated START condition</source>
        <translation>重复 START 条件建立时间</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Data hold time</source>
        <translation>数据保持时间</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Data Set-up time</source>
        <translation>数据建立时间</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Set-up time for STOP condition</source>
        <translation>STOP 条件建立时间</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Low Period of the SCL Clock</source>
        <translation>SCL 时钟低电平周期</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>High Period of the SCL Clock</source>
        <translation>SCL 时钟高电平周期</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rise time of SCL signal</source>
        <translation>SCL 信号上升时间</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fall time of SCL signal</source>
        <translation>SCL 信号下降时间</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rise time of SDA signal</source>
        <translation>SDA 信号上升时间</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fall time of SDA signal</source>
        <translation>SDA 信号下降时间</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bus free time between a STOP and START condition</source>
        <translation>STOP 与 START 条件之间的总线空闲时间</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Data valid time</source>
        <translation>数据有效时间</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Data valid acknowledge time</source>
        <translation>数据有效应答时间</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clock extend time</source>
        <translation>时钟延展时间</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>First rising edge time of SCL signal after Sr and after ACK bit</source>
        <translation>Sr 和 ACK 位之后 SCL 信号第一个上升沿时间</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Data hold time(Target)</source>
        <translation>数据保持时间(目标设备)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Data Set-up time(Target)</source>
        <translation>数据建立时间(目标设备)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Data valid time(Target)</source>
        <translation>数据有效时间(目标设备)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Data valid acknowledge time(Target)</source>
        <translation>数据有效应答时间(目标设备)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rise time of SDA signal(Target)</source>
        <translation>SDA 信号上升时间(目标设备)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fall time of SDA signal(Target)</source>
        <translation>SDA 信号下降时间(目标设备)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Clock Low-level input voltage</source>
        <translation>时钟低电平输入电压</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clock High-level input voltage</source>
        <translation>时钟高电平输入电压</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Low-level input voltage</source>
        <translation>数据低电平输入电压</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data High-level input voltage</source>
        <translation>数据高电平输入电压</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clock Max input voltage</source>
        <translation>时钟最大输入电压</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clock Min input voltage</source>
        <translation>时钟最小输入电压</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Max input voltage</source>
        <translation>数据最大输入电压</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Min input voltage</source>
        <translation>数据最小输入电压</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clock Margin Low voltage</source>
        <translation>时钟低电平噪声容限电压</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clock Margin High voltage</source>
        <translation>时钟高电平噪声容限电压</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Margin Low voltage</source>
        <translation>数据低电平噪声容限电压</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Margin High voltage</source>
        <translation>数据高电平噪声容限电压</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clock Low-level output voltage</source>
        <translation>时钟低电平输出电压</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clock High-level output voltage</source>
        <translation>时钟高电平输出电压</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Low-level output voltage</source>
        <translation>数据低电平输出电压</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data High-level output voltage</source>
        <translation>数据高电平输出电压</translation>
    </message>
    <message>
        <location filename="../../common/validation/limits/i2s_limits.cpp" line="+45"/>
        <source>SCK High Period</source>
        <translation>SCK 高电平周期</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SCK Low Period</source>
        <translation>SCK 低电平周期</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SCK Rise Time</source>
        <translation>SCK 上升时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SCK Fall Time</source>
        <translation>SCK 下降时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SCK-WS Delay Time</source>
        <translation>SCK 到 WS 延迟时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SCK-Data Delay Time</source>
        <translation>SCK 到数据延迟时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SCK Duty Cycle</source>
        <translation>SCK 占空比</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WS Setup Time</source>
        <translation>WS 建立时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WS Hold Time</source>
        <translation>WS 保持时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WS Duty Cycle</source>
        <translation>WS 占空比</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../common/validation/limits/i3c_limits.cpp" line="+43"/>
        <source>Data Setup Time</source>
        <translation>数据建立时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../common/validation/limits/i3c_limits.cpp" line="+1"/>
        <source>Data Hold Time</source>
        <translation>数据保持时间</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>SCK Frequency</source>
        <translation>SCK 频率</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../common/validation/limits/rffe_limits.cpp" line="+162"/>
        <source>Low-Level Voltage</source>
        <translation>低电平电压</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../common/validation/limits/rffe_limits.cpp" line="+1"/>
        <source>High-Level Voltage</source>
        <translation>高电平电压</translation>
    </message>
    <message>
        <location filename="../../common/validation/limits/i3c_limits.cpp" line="-17"/>
        <source>SCL Clock Frequency when communicating with I2C Legacy Devices</source>
        <translation>与传统 I2C 设备通信时的 SCL 时钟频率</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SCL Clock Frequency</source>
        <translation>SCL 时钟频率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HDR-BT SCL Clock Frequency</source>
        <translation>HDR-BT SCL 时钟频率</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Setup Time for a Repeated START</source>
        <translation>重复 START 建立时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hold Time for a (Repeated) START</source>
        <translation>(重复) START 保持时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SCL Clock Low Period</source>
        <translation>SCL 时钟低电平周期</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SCL Clock Low Period as seen at the receiver</source>
        <translation>接收端看到的 SCL 时钟低电平周期</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SCL Clock High Period</source>
        <translation>SCL 时钟高电平周期</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SCL Clock High Period as seen at the receiver</source>
        <translation>接收端看到的 SCL 时钟高电平周期</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>SCL Signal Rise Time</source>
        <translation>SCL 信号上升时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SCL Signal Fall Time</source>
        <translation>SCL 信号下降时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDA Signal Rise Time</source>
        <translation>SDA 信号上升时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDA Signal Rise Time (Open Drain)</source>
        <translation>SDA 信号上升时间（开漏）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDA Signal Fall Time</source>
        <translation>SDA 信号下降时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setup Time for STOP</source>
        <translation>STOP 建立时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bus Free Time Between a STOP and a START</source>
        <translation>STOP 与 START 之间的总线空闲时间</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pulse Width of Spikes that Spike Filter Must Suppress</source>
        <translation>尖峰滤波器必须抑制的尖峰脉宽</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SCL Clock Low Period in Open Drain Mode</source>
        <translation>开漏模式下 SCL 时钟低电平周期</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>SCL Clock Low Period as seen at the receiver in Open Drain Mode</source>
        <translation>开漏模式下接收端看到的 SCL 时钟低电平周期</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>High Period of SCL Clock (for First Broadcast Address)</source>
        <translation>SCL 时钟高电平周期（第一个广播地址）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SCL Clock High Period (for Mixed Bus) in Open Drain Mode</source>
        <translation>开漏模式下 SCL 时钟高电平周期（混合总线）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SCL Clock High Period (for Mixed Bus) as seen at the receiver in Open Drain Mode</source>
        <translation>开漏模式下接收端看到的 SCL 时钟高电平周期（混合总线）</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>SCL Clock High Period (for Pure Bus) in Open Drain Mode</source>
        <translation>开漏模式下 SCL 时钟高电平周期（纯总线）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SCL Clock High Period (for Pure Bus) as seen at the receiver in Open Drain Mode</source>
        <translation>开漏模式下接收端看到的 SCL 时钟高电平周期（纯总线）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SDA Data Fall Time in Open Drain Mode</source>
        <translation>开漏模式下 SDA 数据下降时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDA Data Setup Time During Open Drain Mode</source>
        <translation>开漏模式下 SDA 数据建立时间</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clock After START (S) Condition</source>
        <translation>START (S) 条件后到时钟的时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clock Before STOP (P) Condition</source>
        <translation>时钟到 STOP (P) 条件的时间</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Active Controller to Secondary Controller Overlap time during handoff</source>
        <translation>交接期间主控制器与次控制器的重叠时间</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bus Available Condition</source>
        <translation>总线可用条件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bus Idle Condition</source>
        <translation>总线空闲条件</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time Internal Where New Controller Not Driving SDA Low</source>
        <translation>新控制器未将 SDA 拉低的时间间隔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SCL Clock Low Period in Push-Pull Mode</source>
        <translation>推挽模式下 SCL 时钟低电平周期</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SCL Clock Low Period as seen at the receiver in Push-Pull Mode</source>
        <translation>推挽模式下接收端看到的 SCL 时钟低电平周期</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SCL Clock High Period (for Mixed Bus) in Push-Pull Mode</source>
        <translation>推挽模式下 SCL 时钟高电平周期（混合总线）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SCL Clock High Period (for Mixed Bus) as seen at the receiver in Push-Pull Mode</source>
        <translation>推挽模式下接收端看到的 SCL 时钟高电平周期（混合总线）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>SCL Clock High Period (for Pure Bus) in Push-Pull Mode</source>
        <translation>推挽模式下 SCL 时钟高电平周期（纯总线）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SCL Clock High Period (for Pure Bus) as seen at the receiver in Push-Pull Mode</source>
        <translation>推挽模式下接收端看到的 SCL 时钟高电平周期（纯总线）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clock in to Data Out for Target</source>
        <translation>目标设备时钟输入到数据输出时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SCL Clock Rise Time in Push-Pull Mode</source>
        <translation>推挽模式下 SCL 时钟上升时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SCL Clock Fall Time in Push-Pull Mode</source>
        <translation>推挽模式下 SCL 时钟下降时间</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SDA Signal Data Hold in Push-Pull Mode (Controller)</source>
        <translation>推挽模式下 SDA 信号数据保持时间（控制器）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SDA Signal Data Hold in Push-Pull Mode (Target)</source>
        <translation>推挽模式下 SDA 信号数据保持时间（目标设备）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDA Signal Data Setup in Push-Pull Mode</source>
        <translation>推挽模式下 SDA 信号数据建立时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clock After Repeated START (Sr) Condition</source>
        <translation>重复 START (Sr) 条件后到时钟的时间</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clock Before Repeated START (Sr) Condition</source>
        <translation>时钟到重复 START (Sr) 条件的时间</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Controller to Target Hand Off Delay</source>
        <translation>控制器到目标设备交接延迟</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delay Bytes during Read (for Data Block Delay mechanism)</source>
        <translation>读取期间的延迟字节（数据块延迟机制）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edge-to-Edge Period</source>
        <translation>边沿间周期</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Allow Difference Between Signals for &apos;Simultaneous&apos; Change</source>
        <translation>信号“同时”变化所允许的偏差</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stable Condition Between Signals</source>
        <translation>信号间稳定条件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time Between Successive Symbols</source>
        <translation>连续符号间的时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbol Clock</source>
        <translation>符号时钟</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../common/validation/limits/spi_limits.cpp" line="+114"/>
        <source>Low-level Voltage</source>
        <translation>低电平电压</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../common/validation/limits/spi_limits.cpp" line="+2"/>
        <source>High-level Voltage</source>
        <translation>高电平电压</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low-level Voltage on SDA</source>
        <translation>SDA 低电平电压</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High-level Voltage on SDA</source>
        <translation>SDA 高电平电压</translation>
    </message>
    <message>
        <location filename="../../common/validation/limits/pdm_limits.cpp" line="+51"/>
        <source>Low Period of the Clock</source>
        <translation>时钟低电平周期</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>High Period of the Clock</source>
        <translation>时钟高电平周期</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rise time of CLK signal</source>
        <translation>CLK 信号上升时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fall time of CLK signal</source>
        <translation>CLK 信号下降时间</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delay time from Clk edge to Data Rise driven</source>
        <translation>Clk 边沿到数据驱动上升的延迟时间</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delay time from Clk edge to Data Fall driven</source>
        <translation>Clk 边沿到数据驱动下降的延迟时间</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delay time from Clk edge to Data Rise Valid</source>
        <translation>Clk 边沿到数据上升有效的延迟时间</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delay time from Clk edge to Data Fall Valid</source>
        <translation>Clk 边沿到数据下降有效的延迟时间</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data input setup time before the CLK Rise edge</source>
        <translation>CLK 上升沿前的数据输入建立时间</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data input hold time after the CLK Rise edge</source>
        <translation>CLK 上升沿后的数据输入保持时间</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data input setup time before the CLK Fall edge</source>
        <translation>CLK 下降沿前的数据输入建立时间</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data input hold time after the CLK Fall edge</source>
        <translation>CLK 下降沿后的数据输入保持时间</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Clock frequency</source>
        <translation>时钟频率</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Low-level input voltage for clock</source>
        <translation>时钟低电平输入电压</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>High-level input voltage for clock</source>
        <translation>时钟高电平输入电压</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Low-level input voltage for Data</source>
        <translation>数据低电平输入电压</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>High-level input voltage for Data</source>
        <translation>数据高电平输入电压</translation>
    </message>
    <message>
        <location filename="../../common/validation/limits/rffe_limits.cpp" line="-138"/>
        <source>Clock Output High Time</source>
        <translation>时钟输出高电平时间</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clock Output Low Time</source>
        <translation>时钟输出低电平时间</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clock Output Transition (Rise/Fall) Time</source>
        <translation>时钟输出跳变（上升/下降）时间</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clock Input High Time</source>
        <translation>时钟输入高电平时间</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clock Input Low Time</source>
        <translation>时钟输入低电平时间</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clock Input Transition (Rise/Fall) Time</source>
        <translation>时钟输入跳变（上升/下降）时间</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>SDATA Skew Relative to SCLK, BOM Master Output</source>
        <translation>SDATA 相对 SCLK 的偏斜，BOM 主设备输出</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>SDATA Output Transition (Rise/Fall) Time, BOM Master</source>
        <translation>SDATA 输出跳变（上升/下降）时间，BOM 主设备</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Time for Read Data Output Valid from SCLK Rising Edge - Slave</source>
        <translation>SCLK 上升沿到读取数据输出有效的时间 - 从机</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Read SDATA Output Transition (Rise/Fall) Time - Slave</source>
        <translation>读取 SDATA 输出跳变（上升/下降）时间 - 从机</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Time for sRead Data Output Valid from SCLK Rising Edge - Slave</source>
        <translation>SCLK 上升沿到 sRead 数据输出有效的时间 - 从机</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>sRead SDATA Output Transition (Rise/Fall) Time - Slave</source>
        <translation>sRead SDATA 输出跳变（上升/下降）时间 - 从机</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>SDATA Setup Time, with respect to SCLK Output - BOM - Read</source>
        <translation>相对 SCLK 输出的 SDATA 建立时间 - BOM - 读取</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>SDATA Hold Time, with respect to SCLK Output - BOM - Read</source>
        <translation>相对 SCLK 输出的 SDATA 保持时间 - BOM - 读取</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>SDATA Setup Time, with respect to SCLK Output - BOM - sRead</source>
        <translation>相对 SCLK 输出的 SDATA 建立时间 - BOM - sRead</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>SDATA Hold Time, with respect to SCLK Output - BOM - sRead</source>
        <translation>相对 SCLK 输出的 SDATA 保持时间 - BOM - sRead</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>SDATA Setup Time, with respect to SCLK Input - Slave (or non-BOM)</source>
        <translation>相对 SCLK 输入的 SDATA 建立时间 - 从机（或非 BOM）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>SDATA Hold Time, with respect to SCLK Input - Slave (or non-BOM)</source>
        <translation>相对 SCLK 输入的 SDATA 保持时间 - 从机（或非 BOM）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>(HSDR) Clock Output High Time</source>
        <translation>(HSDR) 时钟输出高电平时间</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>(HSDR) Clock Output Low Time</source>
        <translation>(HSDR) 时钟输出低电平时间</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>(HSDR) Clock Output Transition (Rise/Fall) Time</source>
        <translation>(HSDR) 时钟输出跳变（上升/下降）时间</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>(HSDR) Clock Input High Time</source>
        <translation>(HSDR) 时钟输入高电平时间</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>(HSDR) Clock Input Low Time</source>
        <translation>(HSDR) 时钟输入低电平时间</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>(HSDR) Clock Input Transition (Rise/Fall) Time</source>
        <translation>(HSDR) 时钟输入跳变（上升/下降）时间</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>(HSDR) Time for Read Data Output Valid from SCLK Rising Edge - Slave</source>
        <translation>(HSDR) SCLK 上升沿到读取数据输出有效的时间 - 从机</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>(HSDR) Read SDATA Output Transition (Rise/Fall) Time - Slave</source>
        <translation>(HSDR) 读取 SDATA 输出跳变（上升/下降）时间 - 从机</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>(HSDR) Time for sRead Data Output Valid from SCLK Rising Edge - Slave</source>
        <translation>(HSDR) SCLK 上升沿到 sRead 数据输出有效的时间 - 从机</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>(HSDR) sRead SDATA Output Transition (Rise/Fall) Time - Slave</source>
        <translation>(HSDR) sRead SDATA 输出跳变（上升/下降）时间 - 从机</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>(HSDR) SDATA Setup Time, with respect to SCLK Output - BOM - Read</source>
        <translation>(HSDR) 相对 SCLK 输出的 SDATA 建立时间 - BOM - 读取</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>(HSDR) SDATA Hold Time, with respect to SCLK Output - BOM - Read</source>
        <translation>(HSDR) 相对 SCLK 输出的 SDATA 保持时间 - BOM - 读取</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>(HSDR) SDATA Setup Time, with respect to SCLK Output - BOM - sRead</source>
        <translation>(HSDR) 相对 SCLK 输出的 SDATA 建立时间 - BOM - sRead</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>(HSDR) SDATA Hold Time, with respect to SCLK Output - BOM - sRead</source>
        <translation>(HSDR) 相对 SCLK 输出的 SDATA 保持时间 - BOM - sRead</translation>
    </message>
    <message>
        <location line="+29"/>
        <location filename="../../common/validation/limits/spmi_limits.cpp" line="+48"/>
        <source>SCLK Frequency</source>
        <translation>SCLK 频率</translation>
    </message>
    <message>
        <location filename="../../common/validation/limits/smbus_limits.cpp" line="+50"/>
        <source>Cumulative clock low extend time (slave device)</source>
        <translation>累计时钟低电平延展时间（从设备）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cumulative clock low extend time (target device)</source>
        <translation>累计时钟低电平延展时间（目标设备）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cumulative clock low extend time (master device)</source>
        <translation>累计时钟低电平延展时间（主设备）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cumulative clock low extend time (controller device)</source>
        <translation>累计时钟低电平延展时间（控制器设备）</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../../common/validation/limits/uart_limits.cpp" line="+42"/>
        <source>Low-level input voltage</source>
        <translation>低电平输入电压</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Low-level bus voltage (VIL,MAX)</source>
        <translation>低电平总线电压 (VIL,MAX)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../common/validation/limits/uart_limits.cpp" line="+2"/>
        <source>High-level input voltage</source>
        <translation>高电平输入电压</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>High-level bus voltage (VIH,MIN to VDD)</source>
        <translation>高电平总线电压 (VIH,MIN 到 VDD)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max input voltage</source>
        <translation>最大输入电压</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Min input voltage</source>
        <translation>最小输入电压</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>SCL clock frequency</source>
        <translation>SCL 时钟频率</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SMBus operating frequency</source>
        <translation>SMBus 工作频率</translation>
    </message>
    <message>
        <location filename="../../common/validation/limits/spi_limits.cpp" line="-88"/>
        <source>SDI Setup Time</source>
        <translation>SDI 建立时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDI Hold Time</source>
        <translation>SDI 保持时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDI Output Delay Time</source>
        <translation>SDI 输出延迟时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDO Setup Time</source>
        <translation>SDO 建立时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDO Hold Time</source>
        <translation>SDO 保持时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDO Output Delay Time</source>
        <translation>SDO 输出延迟时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SCLK Clock High Time</source>
        <translation>SCLK 时钟高电平时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SCLK Clock Low Time</source>
        <translation>SCLK 时钟低电平时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SCLK Duty Cycle</source>
        <translation>SCLK 占空比</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CS Chip Select Setup Time</source>
        <translation>CS 片选建立时间</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CS Chip Select Hold Time</source>
        <translation>CS 片选保持时间</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chip Select Deselect time</source>
        <translation>片选释放时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SCLK Clock Rise Time</source>
        <translation>SCLK 时钟上升时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SCLK Clock Fall Time</source>
        <translation>SCLK 时钟下降时间</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>SDA Setup Time</source>
        <translation>SDA 建立时间</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SDA Hold Time</source>
        <translation>SDA 保持时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDA Output Delay Time</source>
        <translation>SDA 输出延迟时间</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+6"/>
        <source>CS Chip Select Deselect Time</source>
        <translation>CS 片选释放时间</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>CSChip Select Deselect Time</source>
        <translation>CS 片选释放时间</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SCLK Clock Frequency</source>
        <translation>SCLK 时钟频率</translation>
    </message>
    <message>
        <location filename="../../common/validation/limits/spmi_limits.cpp" line="-25"/>
        <source>SCLK Output High Time</source>
        <translation>SCLK 输出高电平时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SCLK Output Low Time</source>
        <translation>SCLK 输出低电平时间</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SCLK Output Transition (Rise/Fall) Time</source>
        <translation>SCLK 输出跳变（上升/下降）时间</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>SDATA Output Transition (Rise/Fall) Time</source>
        <translation>SDATA 输出跳变（上升/下降）时间</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SDATA Output Valid Time</source>
        <translation>SDATA 输出有效时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDATA Setup Time</source>
        <translation>SDATA 建立时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDATA Hold Time</source>
        <translation>SDATA 保持时间</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Output Low-Level Voltage (0 to 0.2 x VIO)</source>
        <translation>输出低电平电压（0 到 0.2 x VIO）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Output High-Level Voltage (0.8 x VIO to VIO)</source>
        <translation>输出高电平电压（0.8 x VIO 到 VIO）</translation>
    </message>
    <message>
        <location filename="../../common/validation/limits/uart_limits.cpp" line="-12"/>
        <source>Actual measured baud rate</source>
        <translation>实测波特率</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edge rise time</source>
        <translation>边沿上升时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edge fall time</source>
        <translation>边沿下降时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High time</source>
        <translation>高电平时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low time</source>
        <translation>低电平时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bit time (one bit period)</source>
        <translation>位时间（一个位周期）</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Peak high voltage</source>
        <translation>高电平峰值电压</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak low voltage</source>
        <translation>低电平峰值电压</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Baud rate for UART</source>
        <translation>UART 波特率</translation>
    </message>
    <message>
        <location filename="../../apicore/analysers/i3c/i3c_ev.cpp" line="+89"/>
        <source>Unsupported: spike-filter suppression requires receiver-response evidence.</source>
        <translation>不支持：尖峰滤波器的抑制需要接收端响应的证据。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unsupported: HDR-BT controller/target hand-off boundaries are not provided by this EV decoder interface.</source>
        <translation>不支持：此 EV 解码器接口不提供 HDR-BT 控制器/目标设备交接的边界。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unsupported: HDR-BT Delay byte decoding is not implemented; the quantity is bytes, not time.</source>
        <translation>不支持：尚未实现 HDR-BT 延迟字节的解码；此量以字节计，而非时间。</translation>
    </message>
</context>
<context>
    <name>EvWizardPage</name>
    <message>
        <location filename="../../app/validation/pages/ev_page.cpp" line="+13"/>
        <source>The previous settings have been changed. 
Do you want to overwrite the settings to default?</source>
        <translation>之前的设置已更改。
是否用默认值覆盖设置？</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Overwrite</source>
        <translation>覆盖</translation>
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
        <translation>标签页 %1（已过时）</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <location filename="../../app/files/file_commands.cpp" line="+64"/>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>File Load Error</source>
        <translation>文件加载错误</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+153"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="-146"/>
        <source>bytes %1 to %2</source>
        <translation>字节 %1 至 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Some settings of the reference&apos;s file could not be read, and the reference takes the defaults for them: %1.</source>
        <translation>参考波形文件中有些设置无法读取，参考波形对这些设置使用默认值：%1。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Some of the last user settings could not be read, and the defaults are used for them: %1.</source>
        <translation>上次的用户设置中有些无法读取，这些设置使用默认值：%1。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Some settings of the file could not be read and were left as they were: %1.</source>
        <translation>文件中有些设置无法读取，已保持原样：%1。</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>File format invalid!</source>
        <translation>文件格式无效！</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This file was saved by Orvek LYR (Logic Analyzer / Protocol Analyzer).</source>
        <translation>此文件由 Orvek LYR（逻辑分析仪 / 协议分析仪）保存。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This file was saved by software with higher version, please update the software to open this file.</source>
        <translation>此文件由更高版本的软件保存，请更新软件后再打开。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file may be corrupted, truncated, or in an unexpected format, please contact your file provider.</source>
        <translation>文件可能已损坏、不完整或格式异常，请联系文件提供者。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is not a regular file, so it cannot be opened.</source>
        <translation>这不是普通文件，因此无法打开。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to open new file since there are too many subwindows.</source>
        <translation>子窗口过多，无法打开新文件。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The working directory has no room for the waveforms of this file. Make room there, or choose another working directory, and open it again.</source>
        <translation>工作目录没有空间存放此文件的波形。请在该目录腾出空间，或选择其他工作目录，然后重新打开。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unknown Error!</source>
        <translation>未知错误！</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File saving failed. Please check your permission or close the opening file</source>
        <translation>文件保存失败，请检查权限或关闭已打开的文件</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The last user settings could not be read from %1, so the defaults are used.</source>
        <translation>无法从 %1 读取上次的用户设置，因此使用默认设置。</translation>
    </message>
</context>
<context>
    <name>Folders</name>
    <message>
        <location filename="../../common/settings/folders.cpp" line="+46"/>
        <source>Config File Read Failed!</source>
        <translation>配置文件读取失败！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Assigned directory not reachable!!</source>
        <translation>无法访问指定的目录！！</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Directory not found</source>
        <translation>未找到目录</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to access doucment folder, software environment settings might fail or not working normally</source>
        <translation>无法访问文档文件夹，软件环境设置可能失效或无法正常工作</translation>
    </message>
</context>
<context>
    <name>FontSettingDlg</name>
    <message>
        <location filename="../../common/widgets/font_setting_dlg.cpp" line="+45"/>
        <source>Font Settings</source>
        <translation>字体设置</translation>
    </message>
</context>
<context>
    <name>FontSettingModel</name>
    <message>
        <location filename="../../common/settings/user_fonts.h" line="+19"/>
        <source>Waveform Subwindow</source>
        <translation>波形子窗口</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Menubar and Control Panel</source>
        <translation>菜单栏和控制面板</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Report Window</source>
        <translation>报告窗口</translation>
    </message>
    <message>
        <location filename="../../common/widgets/font_setting_dlg.cpp" line="-5"/>
        <source>Text Position</source>
        <translation>文字位置</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Font</source>
        <translation>字体</translation>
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
        <translation>无法采用“%1”：%2
请修正，或按“取消”离开。</translation>
    </message>
</context>
<context>
    <name>HtmlReportWriter</name>
    <message>
        <location filename="../../report/html/html_report_sections.cpp" line="+19"/>
        <location line="+75"/>
        <source>Top</source>
        <translation>返回顶部</translation>
    </message>
    <message>
        <location line="-62"/>
        <source>Histogram</source>
        <translation>直方图</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value Range</source>
        <translation>数值范围</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Occurance Count</source>
        <translation>出现次数</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Detail Report Row: %1, Test Index: %2</source>
        <translation>详细报告行：%1，测试索引：%2</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+22"/>
        <source>Description:</source>
        <translation>描述：</translation>
    </message>
    <message>
        <location line="-5"/>
        <location filename="../../report/html/html_report_writer.cpp" line="+16"/>
        <source>Pass</source>
        <translation>通过</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../report/html/html_report_writer.cpp" line="+1"/>
        <source>Fail</source>
        <translation>失败</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+59"/>
        <source>Test Result:</source>
        <translation>测试结果：</translation>
    </message>
    <message>
        <location line="-35"/>
        <source>Total Error</source>
        <translation>错误总数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wave Index</source>
        <translation>波形索引</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frame Index</source>
        <translation>帧索引</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Link to Image</source>
        <translation>链接到图片</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reference Index:</source>
        <translation>参考索引：</translation>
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
        <translation>无</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Select Display:</source>
        <translation>选择显示：</translation>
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
        <translation>叠加波形：</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Total:</source>
        <translation>总计：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pass:</source>
        <translation>通过：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fail:</source>
        <translation>失败：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not judged:</source>
        <translation>未判定：</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Overview Results:</source>
        <translation>概览结果：</translation>
    </message>
    <message>
        <location filename="../../app/validation/reports/report_pages.cpp" line="-26"/>
        <source>Not present in the captured traffic, so no value was measured.</source>
        <translation>采集的信号中未出现此项目，因此未测量到数值。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No limit is set, so no value was judged.</source>
        <translation>未设置限值，因此未判定任何数值。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Test Instrument Model</source>
        <translation>测试仪器型号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test Instruments Serial Number</source>
        <translation>测试仪器序列号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test Date</source>
        <translation>测试日期</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S/W Version</source>
        <translation>软件版本</translation>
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
        <translation>标准差</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Count</source>
        <translation>次数</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+29"/>
        <source>Margin Min</source>
        <translation>下限裕量</translation>
    </message>
    <message>
        <location line="-29"/>
        <location line="+30"/>
        <source>Margin Max</source>
        <translation>上限裕量</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Reference File Name</source>
        <translation>参考文件名</translation>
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
        <translation>数据速率</translation>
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
        <translation>简单触发</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start of frame</source>
        <translation>帧起始</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End of frame</source>
        <translation>帧结束</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data frame</source>
        <translation>数据帧</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wake up frame</source>
        <translation>唤醒帧</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sync frame</source>
        <translation>同步帧</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error Trigger</source>
        <translation>错误触发</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sync error</source>
        <translation>同步错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parity error</source>
        <translation>校验错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop bit error</source>
        <translation>停止位错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checksum error</source>
        <translation>校验和错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checksum mode</source>
        <translation>校验和模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Classic</source>
        <translation>经典型</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enhanced</source>
        <translation>增强型</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Parity</source>
        <translation>校验</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Data Length</source>
        <translation>数据长度</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Byte %1</source>
        <translation>字节 %1</translation>
    </message>
</context>
<context>
    <name>LPC_TrigObjWidget</name>
    <message>
        <location filename="../../common/clause/buses/lpc_cycle_types.cpp" line="+15"/>
        <source>XXXXb Don&apos;t Care</source>
        <translation>XXXXb 任意</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Start of Frame</source>
        <translation>帧起始</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I/O Read</source>
        <translation>I/O 读</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I/O Write</source>
        <translation>I/O 写</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Memory Read</source>
        <translation>存储器读</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Memory Write</source>
        <translation>存储器写</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DMA Read</source>
        <translation>DMA 读</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DMA Write</source>
        <translation>DMA 写</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Firmware Memory Read</source>
        <translation>固件存储器读</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Firmware Memory Write</source>
        <translation>固件存储器写</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bus Master 0 - I/O Read</source>
        <translation>总线主控 0 - I/O 读</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bus Master 0 - I/O Write</source>
        <translation>总线主控 0 - I/O 写</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bus Master 0 - Memory Read</source>
        <translation>总线主控 0 - 存储器读</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bus Master 0 - Memory Write</source>
        <translation>总线主控 0 - 存储器写</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bus Master 1 - I/O Read</source>
        <translation>总线主控 1 - I/O 读</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bus Master 1 - I/O Write</source>
        <translation>总线主控 1 - I/O 写</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bus Master 1 - Memory Read</source>
        <translation>总线主控 1 - 存储器读</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bus Master 1 - Memory Write</source>
        <translation>总线主控 1 - 存储器写</translation>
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
        <translation>时钟边沿</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Falling Edge</source>
        <translation>下降沿</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rising Edge</source>
        <translation>上升沿</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error Trigger</source>
        <translation>错误触发</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>START Error</source>
        <translation>START 错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CT/DIR Error</source>
        <translation>CT/DIR 错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ADDR. Error
(Bus Master)</source>
        <translation>地址错误
(总线主控)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Channel Error
(DMA)</source>
        <translation>通道错误
(DMA)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size Error</source>
        <translation>大小错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MSize Error</source>
        <translation>MSize 错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sync Error</source>
        <translation>同步错误</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Cycle Type</source>
        <translation>周期类型</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Clk#</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Data Offset</source>
        <translation>数据偏移</translation>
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
        <translation>数字通道设置</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Group Bus</source>
        <translation>组总线</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Quick Setup</source>
        <translation>快速设置</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User Defined</source>
        <translation>用户自定义</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Swap MSB/LSB order</source>
        <translation>交换 MSB/LSB 顺序</translation>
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
        <translation>信息</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Timestamp</source>
        <translation>时间戳</translation>
    </message>
</context>
<context>
    <name>LaneLookRows</name>
    <message>
        <location filename="../../app/dialogs/logic/lane_look.cpp" line="+22"/>
        <source>Hex</source>
        <translation>十六进制</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dec</source>
        <translation>十进制</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oct</source>
        <translation>八进制</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bin</source>
        <translation>二进制</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ASCII</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Analog</source>
        <translation>模拟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Analog(2&apos; Comp.)</source>
        <translation>模拟（补码）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value(2&apos; Comp.)</source>
        <translation>值（补码）</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display Value Type</source>
        <translation>显示数值类型</translation>
    </message>
</context>
<context>
    <name>LimitPage</name>
    <message>
        <location filename="../../app/validation/pages/limit_page.cpp" line="+46"/>
        <source>Customized EV Parameter:</source>
        <translation>自定义验证参数：</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voltage</source>
        <translation>电压</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Description</source>
        <translation>描述</translation>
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
        <translation>全选</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Deselect All</source>
        <translation>全部取消选择</translation>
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
        <translation>时钟锁存于</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rising Edge</source>
        <translation>上升沿</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Falling Edge</source>
        <translation>下降沿</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Preamble</source>
        <translation>前导码</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>bit(s)</source>
        <translation>位</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Simple Trigger</source>
        <translation>简单触发</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start of frame</source>
        <translation>帧起始</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop of frame</source>
        <translation>帧结束</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TA Error</source>
        <translation>TA 错误</translation>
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
        <translation>00 (地址)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>01 (Write)</source>
        <translation>01 (写)</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>10 (Post Read Inc Addr)</source>
        <translation>10 (读后地址递增)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>11 (Read)</source>
        <translation>11 (读)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>10 (Read)</source>
        <translation>10 (读)</translation>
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
        <translation>标准设置</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Clk Latch</source>
        <translation>时钟锁存</translation>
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
        <translation>数据设置：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Simple Trigger</source>
        <translation>简单触发</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start of frame</source>
        <translation>帧起始</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End of frame</source>
        <translation>帧结束</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Format Error</source>
        <translation>格式错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frame Error</source>
        <translation>帧错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CRC Error</source>
        <translation>CRC 错误</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rising Error Pin</source>
        <translation>错误引脚上升</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Collision</source>
        <translation>冲突</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Carrier Extend Error</source>
        <translation>载波扩展错误</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Carrier Extend</source>
        <translation>载波扩展</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>False indication</source>
        <translation>错误指示</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>I/O Channel Settings</source>
        <translation>I/O 通道设置</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>TX/RX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data</source>
        <translation>数据</translation>
    </message>
</context>
<context>
    <name>MINILED_Trigger</name>
    <message>
        <location filename="../../app/trigger/buses/miniled_trigger.cpp" line="+33"/>
        <source>This is no word of %1 bits: type its hexadecimal digits, X for any.</source>
        <translation>这不是 %1 位的字：请输入其十六进制数字，X 代表任意值。</translation>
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
        <translation>数据</translation>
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
        <translation>选项 (GCLK)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Magnification</source>
        <translation>放大倍率</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Latch data</source>
        <translation>锁存数据</translation>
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
        <translation>延迟</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>sample</source>
        <translation>采样点</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Command (LE high)</source>
        <translation>命令（LE 为高）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DCLK edge count</source>
        <translation>DCLK 边沿数</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Data (LE low)</source>
        <translation>数据（LE 为低）</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Word size</source>
        <translation>字长</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+18"/>
        <source>bits</source>
        <translation>位</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Data Shift</source>
        <translation>数据移位</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../app/mainwindow/main_window.cpp" line="+70"/>
        <source>Preparing Environment</source>
        <translation>正在准备环境</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Loading Environment Settings</source>
        <translation>正在加载环境设置</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Detecting H/W Connection</source>
        <translation>正在检测硬件连接</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Initializing Environment Components</source>
        <translation>正在初始化环境组件</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Exit Software</source>
        <translation>退出软件</translation>
    </message>
    <message>
        <location filename="../../app/context/menu_tools.cpp" line="+23"/>
        <source>Customize</source>
        <translation>自定义</translation>
    </message>
    <message>
        <location filename="../../app/controls/standard_triggers.cpp" line="+16"/>
        <source>Edge</source>
        <translation>边沿</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Width</source>
        <translation>脉宽</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Runt</source>
        <translation>欠幅脉冲</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pattern / State</source>
        <translation>码型 / 状态</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timeout</source>
        <translation>超时</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transition</source>
        <translation>跳变时间</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Setup / Hold</source>
        <translation>建立 / 保持</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>B-Trigger</source>
        <translation>B 触发</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B-Event</source>
        <translation>B 事件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <location filename="../../app/controls/acquire_panel.cpp" line="+55"/>
        <location line="+24"/>
        <source>Sample</source>
        <translation>采样</translation>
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
        <translation>峰值检测</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>High Resolution</source>
        <translation>高分辨率</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>bit</source>
        <translation>位</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+26"/>
        <source>bits</source>
        <translation>位</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Signal path compensation (SPC)</source>
        <translation>信号路径补偿 (SPC)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ADC Fine Gain compensation</source>
        <translation>ADC 增益精细补偿</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore to factory settings</source>
        <translation>恢复出厂设置</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Envelope</source>
        <translation>包络</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>HiRes</source>
        <translation>高分辨率</translation>
    </message>
    <message>
        <location line="+23"/>
        <location filename="../../app/controls/cursor_display_panel.cpp" line="+128"/>
        <location line="+43"/>
        <location line="+12"/>
        <location line="+33"/>
        <location filename="../../app/controls/standard_triggers.cpp" line="+135"/>
        <source>OFF</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../app/controls/cursor_display_panel.cpp" line="-87"/>
        <location line="+54"/>
        <location line="+31"/>
        <location line="+1"/>
        <source>ON</source>
        <translation>开启</translation>
    </message>
    <message>
        <location filename="../../app/controls/trigger_type_menu.cpp" line="+22"/>
        <source>Source From OSQ</source>
        <translation>信号源：OSQ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Source From LA</source>
        <translation>信号源：LA</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>LA POD Not Connected!</source>
        <translation>LA 探头未连接！</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Edge (LA)</source>
        <translation>边沿 (LA)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <location filename="../../app/remote/commands/display_commands.cpp" line="+61"/>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <location filename="../../app/validation/results/modified_report.cpp" line="+135"/>
        <location filename="../../app/validation/results/result_cells.cpp" line="+22"/>
        <source>Pass</source>
        <translation>通过</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/validation/results/result_cells.cpp" line="+3"/>
        <source>Fail</source>
        <translation>失败</translation>
    </message>
    <message>
        <location filename="../../app/controls/cursor_display_panel.cpp" line="-156"/>
        <source>Sample Rate</source>
        <translation>采样率</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Horizontal Position</source>
        <translation>水平位置</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Record Length</source>
        <translation>存储深度</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Trigger Type</source>
        <translation>触发类型</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ADC Bits</source>
        <translation>ADC 位数</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Digital Channel</source>
        <translation>数字通道</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled</source>
        <translation>已启用</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disabled</source>
        <translation>已禁用</translation>
    </message>
    <message>
        <location line="+46"/>
        <location line="+3"/>
        <location line="+4"/>
        <source>None</source>
        <translation>无</translation>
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
        <translation>电压</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Current</source>
        <translation>电流</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../app/controls/form/standard_panel_form.cpp" line="+98"/>
        <location line="+1"/>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../app/controls/form/standard_panel_form.cpp" line="-134"/>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Infinite</source>
        <translation>无限</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Linear</source>
        <translation>线性</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/controls/form/standard_panel_form.cpp" line="+83"/>
        <source>Line</source>
        <translation>线</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dot</source>
        <translation>点</translation>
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
        <translation>高刷新率模式</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>The following settings are changed by enabling the High Update Rate mode:</source>
        <translation>启用高刷新率模式会更改以下设置：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The following settings are restored to previous settings:</source>
        <translation>以下设置已恢复为之前的设置：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Settings changed</source>
        <translation>设置已更改</translation>
    </message>
    <message>
        <location filename="../../app/controls/device_startup.cpp" line="+46"/>
        <source>Initializing H/W</source>
        <translation>正在初始化硬件</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>USB connection</source>
        <translation>USB 连接</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For the best experience, please use a USB 3.0 cable and port.</source>
        <translation>为获得最佳性能，请使用 USB 3.0 线缆和接口。</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Demo Mode</source>
        <translation>演示模式</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Instrument not found, this program will continue in DEMO mode</source>
        <translation>未找到仪器，本程序将以演示模式继续运行</translation>
    </message>
    <message>
        <location line="-52"/>
        <location line="+11"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <location line="-42"/>
        <source>Another %1 process detected, this program will continue in DEMO mode to avoid device ownership conflict!</source>
        <translation>检测到另一个 %1 进程正在运行，为避免设备占用冲突，本程序将以演示模式继续运行！</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Unable to connect to the selected device(s)</source>
        <translation>无法连接所选设备</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Program terminated</source>
        <translation>程序已终止</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Calibration data corrupted, please restore calibration data back to factory settings to solve this issue, if the problem still exist, please contact your local distributor for further information</source>
        <translation>校准数据已损坏，请将校准数据恢复为出厂设置；如问题仍然存在，请联系当地经销商获取更多信息</translation>
    </message>
    <message>
        <location filename="../../app/controls/form/ribbon_form.cpp" line="+90"/>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto Save</source>
        <translation>自动保存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open REF</source>
        <translation>打开参考波形</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fonts</source>
        <translation>字体</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remote Control</source>
        <translation>远程控制</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Display</source>
        <translation>显示</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Interpolation</source>
        <translation>插值</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Draw Type</source>
        <translation>绘图方式</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zoom View</source>
        <translation>缩放视图</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Persistence</source>
        <translation>余辉</translation>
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
        <translation>屏幕布局</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cursor</source>
        <translation>光标</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Group</source>
        <translation>组</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cursors</source>
        <translation>光标</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vertical Readout</source>
        <translation>垂直读数</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Horizontal Readout</source>
        <translation>水平读数</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tracking</source>
        <translation>跟踪</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Acquire</source>
        <translation>采集</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Acquire Mode</source>
        <translation>采集模式</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ADC Resolution</source>
        <translation>ADC 分辨率</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Roll Mode</source>
        <translation>滚动模式</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../app/mainwindow/instrument_tasks.cpp" line="+68"/>
        <location line="+29"/>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Measure</source>
        <translation>测量</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Measurement</source>
        <translation>测量</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quick List</source>
        <translation>快速列表</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../app/controls/form/standard_panel_form.cpp" line="+29"/>
        <source>Math</source>
        <translation>数学运算</translation>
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
        <translation>解码</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Voltmeter</source>
        <translation>电压表</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Validation</source>
        <translation>验证</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Electrical Validation</source>
        <translation>电气验证</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select EV File</source>
        <translation>选择验证文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replay Capture Log</source>
        <translation>回放采集日志</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Power Sequence</source>
        <translation>上电时序</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Demo</source>
        <translation>演示</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Demo Signals</source>
        <translation>演示信号</translation>
    </message>
    <message>
        <location filename="../../app/controls/form/standard_panel_form.cpp" line="-33"/>
        <source>Run/Stop</source>
        <translation>运行/停止</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start or stop acquiring</source>
        <translation>开始或停止采集</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/controls/form/validation_panel_form.cpp" line="-15"/>
        <source>Single</source>
        <translation>单次</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Acquire one frame, then stop</source>
        <translation>采集一帧后停止</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Force</source>
        <translation>强制触发</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Trigger now</source>
        <translation>立即触发</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/mainwindow/instrument_tasks.cpp" line="-59"/>
        <location line="+15"/>
        <source>Autoset</source>
        <translation>自动设置</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Find scales that fit the signals</source>
        <translation>查找适合信号的刻度</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/controls/run_controller.cpp" line="+171"/>
        <source>Restore Default Settings</source>
        <translation>恢复默认设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear the traces and their persistence</source>
        <translation>清除波形及其余辉</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Reference</source>
        <translation>参考波形</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Digital</source>
        <translation>数字</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Time/Div</source>
        <translation>时间/格</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rate</source>
        <translation>采样率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Trigger</source>
        <translation>触发</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trigger coupling and hold-off</source>
        <translation>触发耦合与释抑</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Protocol Settings...</source>
        <translation>协议设置...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Source</source>
        <translation>信号源</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+20"/>
        <source>Level</source>
        <translation>电平</translation>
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
        <translation>脉宽时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Count</source>
        <translation>次数</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The thresholds are set under &quot;Digital&quot;.</source>
        <translation>阈值请在“数字”中设置。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>When</source>
        <translation>条件</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>From</source>
        <translation>从</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To</source>
        <translation>到</translation>
    </message>
    <message>
        <location filename="../../app/controls/form/validation_panel_form.cpp" line="-4"/>
        <source>Free Run</source>
        <translation>自由运行</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Free running</source>
        <translation>自由运行中</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/validation/run/exclusion_controller.cpp" line="-9"/>
        <source>Start Test</source>
        <translation>开始测试</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Testing...</source>
        <translation>测试中...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import Test Settings</source>
        <translation>导入测试设置</translation>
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
        <translation>结果</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Stop Condition</source>
        <translation>停止条件</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>After acquisitions</source>
        <translation>采集次数达到后</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After failures</source>
        <translation>失败次数达到后</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Captured Waveforms</source>
        <translation>已采集波形</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>First</source>
        <translation>第一个</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last</source>
        <translation>最后一个</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Exclusions</source>
        <translation>排除项</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Report</source>
        <translation>报告</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <location filename="../../app/controls/horizontal_panel.cpp" line="+87"/>
        <source>Div</source>
        <translation>格</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To Center</source>
        <translation>移至中心</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>(%1 bits @ %2 Ch, Max %3)</source>
        <translation>（%1 位 @ %2 通道，最高 %3）</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Please input a time (range from %1 to %2)</source>
        <translation>请输入时间（范围 %1 至 %2）</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Time/Div Settings</source>
        <translation>时间/格设置</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Horizontal Position Settings</source>
        <translation>水平位置设置</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Please input a sample rate (range from %1 to %2)</source>
        <translation>请输入采样率（范围 %1 至 %2）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample Rate Settings</source>
        <translation>采样率设置</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow/instrument_tasks.cpp" line="-15"/>
        <location line="+45"/>
        <source>Please wait</source>
        <translation>请稍候</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>No signal found.</source>
        <translation>未找到信号。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The factory calibration could not be restored.</source>
        <translation>无法恢复出厂校准。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Compensating Signal Path</source>
        <translation>正在补偿信号路径</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Compensating ADC Fine Gain</source>
        <translation>正在补偿 ADC 增益精细调整</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Or press stop button to stop compensation.</source>
        <translation>或按停止按钮停止补偿。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The compensation did not complete; the earlier calibration stays.</source>
        <translation>补偿未完成，保留之前的校准。</translation>
    </message>
    <message>
        <location filename="../../app/controls/last_environment.cpp" line="+51"/>
        <source>Loading Last User Settings....</source>
        <translation>正在加载上次的用户设置....</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Load Last User Settings</source>
        <translation>加载上次的用户设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Software was closed unexpectly while loading Last User Settings!<byte value="xd"/>
    Click Skip to load Default settings.<byte value="xd"/>
    Click Retry to load Last User Settings again.</source>
        <translation>上次加载用户设置时软件意外关闭！
    单击“跳过”加载默认设置。
    单击“重试”再次加载上次的用户设置。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <location filename="../../app/controls/run_controller.cpp" line="+0"/>
        <source>Return every setting of this tab to its default?</source>
        <translation>要将此标签页的所有设置恢复为默认值吗？</translation>
    </message>
    <message>
        <location filename="../../app/controls/device_startup.cpp" line="+41"/>
        <location filename="../../app/controls/run_controller.cpp" line="+1"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location filename="../../app/controls/run_controller.cpp" line="+0"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../../app/controls/validation_page.cpp" line="+53"/>
        <source>Waiting for the acquisition under way</source>
        <translation>正在等待进行中的采集</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading the acquisition</source>
        <translation>正在读取采集数据</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Judging the last acquisition</source>
        <translation>正在判定最后一次采集</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Taking the last results</source>
        <translation>正在获取最后的结果</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+23"/>
        <source>Stopping - waiting for background analysis to finish...</source>
        <translation>正在停止 - 等待后台分析完成...</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Stopping...</source>
        <translation>正在停止...</translation>
    </message>
    <message>
        <location filename="../../app/validation/run/exclusion_panel.cpp" line="+28"/>
        <source>Exclude List (%1)</source>
        <translation>排除列表 (%1)</translation>
    </message>
    <message>
        <location filename="../../app/validation/run/project_commands.cpp" line="+52"/>
        <source>Save Project</source>
        <translation>保存项目</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>The waveform of acquisition %1 could not be read and is not in the file.</source>
        <translation>第 %1 次采集的波形无法读取，未存入文件。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The waveforms of acquisitions %1 could not be read and are not in the file.</source>
        <translation>第 %1 次采集的波形无法读取，未存入文件。</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The results of this run take about %1, more than the %2 that a project holds, so it cannot be saved. Run fewer acquisitions or a shorter record, and save again.</source>
        <translation>本次运行的结果约占 %1，超过项目所能容纳的 %2，因此无法保存。请减少采集次数或缩短记录长度，然后重新保存。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The results of this run take more than the %1 that a project holds, so it cannot be saved. Run fewer acquisitions or a shorter record, and save again.</source>
        <translation>本次运行的结果超过项目所能容纳的 %1，因此无法保存。请减少采集次数或缩短记录长度，然后重新保存。</translation>
    </message>
</context>
<context>
    <name>MeasSourceGroup</name>
    <message>
        <location filename="../../analysis/dialogs/meas_source_group.cpp" line="+27"/>
        <source>Source %1</source>
        <translation>信号源 %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Threshold: </source>
        <translation>阈值：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Threshold High:</source>
        <translation>高阈值：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Threshold Low: </source>
        <translation>低阈值：</translation>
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
        <translation>起始边沿</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Both</source>
        <translation>两者</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Edge Type</source>
        <translation>边沿类型</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edge Type:</source>
        <translation>边沿类型：</translation>
    </message>
</context>
<context>
    <name>MeasurementPage</name>
    <message>
        <location filename="../../app/subwindow/measurement_page.cpp" line="+83"/>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit the selected measurement</source>
        <translation>编辑所选测量</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>复位</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset the statistics of the selected measurements, or of all when none is selected</source>
        <translation>复位所选测量的统计值；未选择时复位全部</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete the selected measurements</source>
        <translation>删除所选测量</translation>
    </message>
</context>
<context>
    <name>ModBus_Trigger</name>
    <message>
        <location filename="../../app/trigger/buses/uart_trigger.cpp" line="+108"/>
        <source>Option</source>
        <translation>选项</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parity</source>
        <translation>校验</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Odd</source>
        <translation>奇校验</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Even</source>
        <translation>偶校验</translation>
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
        <translation>数据包触发仅适用于 CH1~CH4（主设备）</translation>
    </message>
</context>
<context>
    <name>OevFile</name>
    <message>
        <location filename="../../common/validation/oev_file.cpp" line="+30"/>
        <source>The settings file cannot be read.</source>
        <translation>无法读取设置文件。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The settings file is cut short: a record runs past its end.</source>
        <translation>设置文件不完整：有记录超出了文件末尾。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file has no valid first record, so it is no validation settings file.</source>
        <translation>该文件没有有效的首条记录，因此不是验证设置文件。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A setting in the file has a length that it cannot have.</source>
        <translation>文件中某项设置的长度无效。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The settings file lacks records of the bus&apos;s channels.</source>
        <translation>设置文件缺少总线通道的记录。</translation>
    </message>
</context>
<context>
    <name>OpenRefChDlg</name>
    <message>
        <location filename="../../app/dialogs/channel/open_ref_ch_dlg.cpp" line="+38"/>
        <source>Open File for REF</source>
        <translation>打开文件作为参考波形</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>REF %1</source>
        <translation>参考波形 %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Source Channel</source>
        <translation>源通道</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Destination REF</source>
        <translation>目标参考波形</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Load Settings</source>
        <translation>加载设置</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Load File</source>
        <translation>加载文件</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Open</source>
        <translation>打开</translation>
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
        <translation>文件不存在</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to open EV file as REF</source>
        <translation>无法将验证文件打开为参考波形</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>File Size</source>
        <translation>文件大小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Record Length</source>
        <translation>存储深度</translation>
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
        <translation>没有直方图</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Occurance (%), Total %1</source>
        <translation>出现次数 (%)，总计 %1</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Limit</source>
        <translation>限值</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Test Value</source>
        <translation>测试值</translation>
    </message>
</context>
<context>
    <name>OvAbout</name>
    <message>
        <location filename="../../app/dialogs/instrument/ov_about.cpp" line="+13"/>
        <source>About </source>
        <translation>关于 </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Device Infomation:</source>
        <translation>设备信息：</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Pod</source>
        <translation>探头</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ext Clock</source>
        <translation>外部时钟</translation>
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
        <translation>周期：%1 (%2 ps)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <location filename="../../app/validation/results/ov_ev_detail_dialog.cpp" line="+42"/>
        <source>Detail Name:</source>
        <translation>详细信息名称：</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+112"/>
        <source>Detail</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <location line="-84"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>[Modified - not original]</source>
        <translation>[已修改 - 非原始数据]</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Save EV Detail Report</source>
        <translation>保存验证详细报告</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Failed to save the report to CSV.</source>
        <translation>无法将报告保存为 CSV。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save to CSV...</source>
        <translation>保存为 CSV...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save EV Detail Report to CSV</source>
        <translation>将验证详细报告保存为 CSV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV Files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Mark to exclude</source>
        <translation>标记为排除</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unmark</source>
        <translation>取消标记</translation>
    </message>
</context>
<context>
    <name>OvEVHtmlReport</name>
    <message>
        <location filename="../../app/validation/reports/ov_ev_html_report.cpp" line="+12"/>
        <source>Save as Html</source>
        <translation>另存为 HTML</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Modified report (after Re-Analysis)</source>
        <translation>导出修改后的报告（重新分析后）</translation>
    </message>
    <message>
        <location filename="../../app/validation/reports/ov_ev_html_report.h" line="+15"/>
        <source>Electrical Validation Report</source>
        <translation>电气验证报告</translation>
    </message>
</context>
<context>
    <name>OvEVHtmlReport_Adv</name>
    <message>
        <location filename="../../app/validation/reports/report_items_dialog.cpp" line="+140"/>
        <source>User-Defined Name</source>
        <translation>用户自定义名称</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>User Defined Name:</source>
        <translation>用户自定义名称：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mag. Min</source>
        <translation>最小值放大倍率</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Magnification Minimum Image:</source>
        <translation>最小值放大图：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mag. Max</source>
        <translation>最大值放大倍率</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Magnification Maximum Image:</source>
        <translation>最大值放大图：</translation>
    </message>
</context>
<context>
    <name>OvEVHtmlReport_Detail</name>
    <message>
        <location filename="../../app/validation/reports/ov_ev_html_report_detail.cpp" line="+29"/>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select Pass</source>
        <translation>选择通过项</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select Fail</source>
        <translation>选择失败项</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Save as Html</source>
        <translation>另存为 HTML</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Load User Logo</source>
        <translation>加载用户标志</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Image(*.jpg *.png)</source>
        <translation>图片(*.jpg *.png)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Enter Numbers 1,2-5,6</source>
        <translation>输入编号 1,2-5,6</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Select Waveform: </source>
        <translation>选择波形：</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
</context>
<context>
    <name>OvEVMarkListPanel</name>
    <message>
        <location filename="../../app/validation/results/ov_ev_mark_list_panel.cpp" line="+29"/>
        <source>Double-click an entry to go to it; press Delete to include the selected ones again.</source>
        <translation>双击条目可跳转到该处；按 Delete 可重新纳入所选条目。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Metric</source>
        <translation>测量项</translation>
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
        <translation>开启 / 关闭</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Source 1</source>
        <translation>信号源 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Window</source>
        <translation>窗函数</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>FFT</source>
        <translation>FFT</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Display Name:</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Max Peak Count:</source>
        <translation>最大峰值数：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vertical Unit For Peak:</source>
        <translation>峰值的垂直单位：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable Peak Annotation</source>
        <translation>启用峰值标注</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Scale</source>
        <translation>刻度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference Level</source>
        <translation>参考电平</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scale Unit</source>
        <translation>刻度单位</translation>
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
        <translation>结束</translation>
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
        <translation>余弦</translation>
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
        <translation>线性 RMS</translation>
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
        <translation>起始值须低于结束值 %1。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The end has to lie above the start, %1.</source>
        <translation>结束值须高于起始值 %1。</translation>
    </message>
</context>
<context>
    <name>OvInputDialog</name>
    <message>
        <location filename="../../common/widgets/ov_input_dialog.cpp" line="+140"/>
        <source>This becomes %1, the nearest value that the instrument offers.</source>
        <translation>此值将设为 %1，即仪器可提供的最接近值。</translation>
    </message>
</context>
<context>
    <name>OvMathSettings</name>
    <message>
        <location filename="../../analysis/dialogs/ov_math_settings.cpp" line="+49"/>
        <source>ON / OFF</source>
        <translation>开启 / 关闭</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Source 2</source>
        <translation>信号源 2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Source 1</source>
        <translation>信号源 1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+4"/>
        <source>Math</source>
        <translation>数学运算</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Display Name:</source>
        <translation>显示名称：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+109"/>
        <source>Settings</source>
        <translation>设置</translation>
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
        <translation> 拉伸</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Voltage Offset</source>
        <translation>电压偏移</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Input voltage offset value, in divisions (%1 to %2):</source>
        <translation>输入电压偏移值，单位为格（%1 至 %2）：</translation>
    </message>
    <message>
        <location filename="../../common/analysis/math_settings.cpp" line="+6"/>
        <source>Add</source>
        <translation>加</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subtract</source>
        <translation>减</translation>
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
        <translation>绝对值</translation>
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
        <translation>指数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Integral</source>
        <translation>积分</translation>
    </message>
</context>
<context>
    <name>OvMeasAdjustThresUI</name>
    <message>
        <location filename="../../analysis/dialogs/ov_meas_adjust_thres_ui.cpp" line="+43"/>
        <source>Threshold Settings</source>
        <translation>阈值设置</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Threshold Value: </source>
        <translation>阈值：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unit: </source>
        <translation>单位：</translation>
    </message>
</context>
<context>
    <name>OvMeasEdit_UI</name>
    <message>
        <location filename="../../analysis/dialogs/ov_meas_edit_ui.cpp" line="+28"/>
        <source>Edit Measurement</source>
        <translation>编辑测量</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>名称</translation>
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
        <translation>时间</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Counter</source>
        <translation>计数器</translation>
    </message>
    <message>
        <location filename="../../analysis/dialogs/ov_meas_settings.cpp" line="+44"/>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+3"/>
        <source>Measurement</source>
        <translation>测量</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <location filename="../../common/analysis/meas_types.cpp" line="+10"/>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Period</source>
        <translation>周期</translation>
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
        <translation>正占空比</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low Duty</source>
        <translation>负占空比</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High Period</source>
        <translation>正脉宽</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low Period</source>
        <translation>负脉宽</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rise Time</source>
        <translation>上升时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fall Time</source>
        <translation>下降时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Positive Overshoot</source>
        <translation>正过冲</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Negative Overshoot</source>
        <translation>负过冲</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cycle VRMS</source>
        <translation>周期 VRMS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cycle VMean</source>
        <translation>周期 VMean</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delay</source>
        <translation>延迟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rise Preshoot</source>
        <translation>上升前冲</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fall Preshoot</source>
        <translation>下降前冲</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Phase</source>
        <translation>相位</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edge Count</source>
        <translation>边沿计数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High Pulse Count</source>
        <translation>正脉冲计数</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Low Pulse Count</source>
        <translation>负脉冲计数</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Slew Rate</source>
        <translation>压摆率</translation>
    </message>
</context>
<context>
    <name>OvMeasurement</name>
    <message>
        <location filename="../../analysis/measure/ov_measurement.cpp" line="+23"/>
        <source>Clipped: in at least one frame of these statistics the signal reached the edge of the input&apos;s range, so they include values of a signal that was cut off.</source>
        <translation>削波：在这些统计的至少一帧中，信号达到了输入范围的边缘，因此统计中包含被截断信号的值。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Clipped: the signal reached both the top and the bottom of the input&apos;s range, so it was cut off there and this value is not the signal&apos;s own.</source>
        <translation>削波：信号同时达到了输入范围的顶部和底部，因此在那里被截断，此值并非信号本身的值。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Clipped: the signal reached the top of the input&apos;s range, so it was cut off there and this value is not the signal&apos;s own.</source>
        <translation>削波：信号达到了输入范围的顶部，因此在那里被截断，此值并非信号本身的值。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clipped: the signal reached the bottom of the input&apos;s range, so it was cut off there and this value is not the signal&apos;s own.</source>
        <translation>削波：信号达到了输入范围的底部，因此在那里被截断，此值并非信号本身的值。</translation>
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
        <translation>输入范围无效：多余的“~”符号 </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid Input Range: Symbol Invalid</source>
        <translation>输入范围无效：符号无效</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Invalid Input Range: Out of Range (1 to %1)</source>
        <translation>输入范围无效：超出范围（1 至 %1）</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save Power Sequence as Html </source>
        <translation>将上电时序另存为 HTML </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All Acquisition Waveform</source>
        <translation>所有采集波形</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Power Sequence Report</source>
        <translation>上电时序报告</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>As uncombined files</source>
        <translation>单独的文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>As combined html file</source>
        <translation>合并的 HTML 文件</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Select Directory</source>
        <translation>选择目录</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Save Range</source>
        <translation>保存范围</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select Acquisition Waveform (ex: 1,3,4~7,8):</source>
        <translation>选择采集波形（例：1,3,4~7,8）：</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Range Error</source>
        <translation>范围错误</translation>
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
        <translation>图片放大倍率：</translation>
    </message>
</context>
<context>
    <name>OvSaveLoadWaitDlg</name>
    <message>
        <location filename="../../common/widgets/ov_save_load_wait_dlg.cpp" line="+25"/>
        <source>Processing...</source>
        <translation>处理中...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Saving</source>
        <translation>正在保存</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Loading</source>
        <translation>正在加载</translation>
    </message>
</context>
<context>
    <name>OvVISA</name>
    <message>
        <location filename="../../app/remote/server/ov_visa.cpp" line="+24"/>
        <source>Error Code: %1</source>
        <translation>错误代码：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Large Data</source>
        <translation>大数据</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+1"/>
        <source>Timestamp</source>
        <translation>时间戳</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Command</source>
        <translation>命令</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Return</source>
        <translation>返回</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <location line="+214"/>
        <source>JSON configuration: %1</source>
        <translation>JSON 配置：%1</translation>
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
        <translation>OvVISA 管理器</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>TCP Server</source>
        <translation>TCP 服务器</translation>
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
        <translation>端口：</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Host</source>
        <translation>主机</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Query</source>
        <translation>查询</translation>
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
        <translation>模板</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Command / Return Data</source>
        <translation>命令 / 返回数据</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Anyone who can reach %1 can control the instrument and read, write and delete its files: remote control has no login. Choose 127.0.0.1 unless another machine must connect.</source>
        <translation>任何能访问 %1 的人都能控制仪器并读取、写入和删除其文件：远程控制没有登录机制。除非必须由其他计算机连接，否则请选择 127.0.0.1。</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Unable to establish OvVISA host server on the specified port on this PC.</source>
        <translation>无法在本机的指定端口上建立 OvVISA 主机服务器。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OvVISA Error</source>
        <translation>OvVISA 错误</translation>
    </message>
</context>
<context>
    <name>OvVISARPC</name>
    <message>
        <location filename="../../app/remote/server/ov_visa_rpc.cpp" line="+74"/>
        <source>No Error</source>
        <translation>无错误</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Library Version Error</source>
        <translation>库版本错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Internal Server Error</source>
        <translation>服务器内部错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Library Error</source>
        <translation>加载库错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error</source>
        <translation>错误</translation>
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
        <translation>失败</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pass</source>
        <translation>通过</translation>
    </message>
</context>
<context>
    <name>PowerSeqProc</name>
    <message>
        <location filename="../../apicore/powerseq/power_seq_overview.cpp" line="+21"/>
        <source>Pass</source>
        <translation>通过</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fail</source>
        <translation>失败</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>---</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error Spec.</source>
        <translation>错误规格</translation>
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
        <translation>规格</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pass Count</source>
        <translation>通过次数</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fail Count</source>
        <translation>失败次数</translation>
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
        <translation>选项</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start bit is Low</source>
        <translation>起始位为低</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start bit is High</source>
        <translation>起始位为高</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Rate</source>
        <translation>数据速率</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>bps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Simple Trigger</source>
        <translation>简单触发</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start of frame</source>
        <translation>帧起始</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End of frame</source>
        <translation>帧结束</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chksum Error</source>
        <translation>校验和错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SD Error</source>
        <translation>SD 错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ED Error</source>
        <translation>ED 错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LE Error</source>
        <translation>LE 错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DA/SA Error</source>
        <translation>DA/SA 错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parity Error</source>
        <translation>校验错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parity Setting</source>
        <translation>校验设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Even</source>
        <translation>偶校验</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Odd</source>
        <translation>奇校验</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Start Delimiter (SD)</source>
        <translation>起始定界符 (SD)</translation>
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
        <translation>测试概览</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Spec. Overview</source>
        <translation>规格概览</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Test Detail</source>
        <translation>测试详细信息</translation>
    </message>
</context>
<context>
    <name>QAbstractTableModel</name>
    <message>
        <location filename="../../common/powerseq/ps_measurement_types.cpp" line="+12"/>
        <source>CH A Rise to CH B Rise</source>
        <translation>CH A 上升到 CH B 上升</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CH A Rise to CH B Fall</source>
        <translation>CH A 上升到 CH B 下降</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CH A Fall to CH B Rise</source>
        <translation>CH A 下降到 CH B 上升</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CH A Fall to CH B Fall</source>
        <translation>CH A 下降到 CH B 下降</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CH A High Time</source>
        <translation>CH A 高电平时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CH A Low Time</source>
        <translation>CH A 低电平时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CH A High Pulse Count</source>
        <translation>CH A 正脉冲数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CH A Low Pulse Count</source>
        <translation>CH A 负脉冲数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CH A Rise Edge Count</source>
        <translation>CH A 上升沿数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CH A Fall Edge Count</source>
        <translation>CH A 下降沿数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CH A Edge Count</source>
        <translation>CH A 边沿数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CH A Slew Rate</source>
        <translation>CH A 压摆率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CH A V Max</source>
        <translation>CH A 最大电压</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CH A V Min</source>
        <translation>CH A 最小电压</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CH A V PP</source>
        <translation>CH A 峰峰值</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CH A V High</source>
        <translation>CH A 高电平电压</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CH A V Low</source>
        <translation>CH A 低电平电压</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CH A V Amplitude</source>
        <translation>CH A 幅度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CH A V Mean</source>
        <translation>CH A 平均电压</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CH A Rise Time</source>
        <translation>CH A 上升时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CH A Fall Time</source>
        <translation>CH A 下降时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CH A Rise to Next CH B Rise</source>
        <translation>CH A 上升到下一个 CH B 上升</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CH A Rise to Next CH B Fall</source>
        <translation>CH A 上升到下一个 CH B 下降</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CH A Fall to Next CH B Rise</source>
        <translation>CH A 下降到下一个 CH B 上升</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CH A Fall to Next CH B Fall</source>
        <translation>CH A 下降到下一个 CH B 下降</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CH A Rise to Prev CH B Rise</source>
        <translation>CH A 上升到前一个 CH B 上升</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CH A Rise to Prev CH B Fall</source>
        <translation>CH A 上升到前一个 CH B 下降</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CH A Fall to Prev CH B Rise</source>
        <translation>CH A 下降到前一个 CH B 上升</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CH A Fall to Prev CH B Fall</source>
        <translation>CH A 下降到前一个 CH B 下降</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CH A Rise to Farest CH B Rise</source>
        <translation>CH A 上升到最远的 CH B 上升</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CH A Rise to Farest CH B Fall</source>
        <translation>CH A 上升到最远的 CH B 下降</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CH A Fall to Farest CH B Rise</source>
        <translation>CH A 下降到最远的 CH B 上升</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CH A Fall to Farest CH B Fall</source>
        <translation>CH A 下降到最远的 CH B 下降</translation>
    </message>
    <message>
        <location filename="../../apicore/powerseq/power_seq_detail_report.cpp" line="-37"/>
        <source>Timing Spec.</source>
        <translation>时序规格</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Label Name A</source>
        <translation>标签名称 A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Label Name B</source>
        <translation>标签名称 B</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type</source>
        <translation>类型</translation>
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
        <translation>通过/失败</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Label A Rule</source>
        <translation>标签 A 规则</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Label B Rule</source>
        <translation>标签 B 规则</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Label A Pass Count</source>
        <translation>标签 A 通过次数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Label B Pass Count</source>
        <translation>标签 B 通过次数</translation>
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
        <translation>格式错误！</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Can&apos;t open file!</source>
        <translation>无法打开文件！</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Unable to process settings at line </source>
        <translation>无法处理设置，行号 </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Channel name is duplicated!</source>
        <translation>通道名称重复！</translation>
    </message>
    <message>
        <location filename="../../common/powerseq/ps_parse_result.cpp" line="+11"/>
        <source>Sample rate setting invalid!</source>
        <translation>采样率设置无效！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Channel number setting invalid!</source>
        <translation>通道编号设置无效！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Record length setting invalid!</source>
        <translation>存储深度设置无效！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Threshold settings invalid!</source>
        <translation>阈值设置无效！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Channel label settings invalid!</source>
        <translation>通道标签设置无效！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trigger settings invalid!</source>
        <translation>触发设置无效！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timing check settings invalid!</source>
        <translation>时序检查设置无效！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transitional storage mode setting invalid!</source>
        <translation>跳变存储模式设置无效！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schmitt circuit setting invalid!</source>
        <translation>施密特电路设置无效！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Analog Sample rate setting invalid!</source>
        <translation>模拟采样率设置无效！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Digital Sample rate setting invalid!</source>
        <translation>数字采样率设置无效！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Analog Channel label settings invalid!</source>
        <translation>模拟通道标签设置无效！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown error!</source>
        <translation>未知错误！</translation>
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
        <translation>参考波形 %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ON / OFF</source>
        <translation>开启 / 关闭</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color</source>
        <translation>颜色</translation>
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
        <translation>移至中心</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Customize</source>
        <translation>自定义</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>CH%1</source>
        <translation>CH%1</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Please input horizontal position (range from %1 to %2)</source>
        <translation>请输入水平位置（范围 %1 至 %2）</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Horizontal Position Settings</source>
        <translation>水平位置设置</translation>
    </message>
</context>
<context>
    <name>RefusingSpin</name>
    <message>
        <location filename="../../common/text/value_parse.cpp" line="+164"/>
        <source>The value is out of range (%1 to %2%3).</source>
        <translation>数值超出范围（%1 至 %2%3）。</translation>
    </message>
    <message>
        <location filename="../../common/widgets/refusing_spin_box.h" line="+61"/>
        <source>The box is empty: type a value.</source>
        <translation>此框为空：请输入一个值。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>This box takes no finer steps than %1%2.</source>
        <translation>此框的最小步长为 %1%2，不能更细。</translation>
    </message>
</context>
<context>
    <name>ReportDialog</name>
    <message>
        <location filename="../../app/validation/reports/report_form.cpp" line="+43"/>
        <location line="+6"/>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Set User Logo</source>
        <translation>设置用户标志</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Additional User Info</source>
        <translation>其他用户信息</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Report Title</source>
        <translation>报告标题</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Save Settings</source>
        <translation>保存设置</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save Html as:</source>
        <translation>HTML 另存为：</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Uncombined</source>
        <translation>不合并</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Combined</source>
        <translation>合并</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Advance</source>
        <translation>高级</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save as Html Report</source>
        <translation>另存为 HTML 报告</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Html Files(*.html)</source>
        <translation>HTML 文件(*.html)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Load User Image</source>
        <translation>加载用户图片</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JPEG File(*.jpg);;PNG File(*.png)</source>
        <translation>JPEG 文件(*.jpg);;PNG 文件(*.png)</translation>
    </message>
</context>
<context>
    <name>ReportItemsDialog</name>
    <message>
        <location filename="../../app/validation/reports/report_items_dialog.cpp" line="-126"/>
        <source>Select:</source>
        <translation>选择：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Advance Settings</source>
        <translation>高级设置</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>ReportTexts</name>
    <message>
        <location filename="../../apicore/analysers/common/reports.cpp" line="+28"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Description</source>
        <translation>描述</translation>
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
        <translation>标准差</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+6"/>
        <source>Count</source>
        <translation>次数</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+6"/>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Waveform No.</source>
        <translation>波形编号</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>TimeStamp</source>
        <translation>时间戳</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Address</source>
        <translation>地址</translation>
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
        <translation>数据</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>D0-D7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Pass</source>
        <translation>通过</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fail</source>
        <translation>失败</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unsupported</source>
        <translation>不支持</translation>
    </message>
</context>
<context>
    <name>ResultBrowser</name>
    <message>
        <location filename="../../app/validation/run/result_browser.cpp" line="+116"/>
        <source>The waveform of acquisition %1 could not be read, so it is not shown.</source>
        <translation>第 %1 次采集的波形无法读取，因此未显示。</translation>
    </message>
</context>
<context>
    <name>SD_ErrorSettingDlg</name>
    <message>
        <location filename="../../app/trigger/buses/sd_error_setting_dialog.cpp" line="+87"/>
        <source>Trigger when</source>
        <translation>触发时机</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>CRC Error Trigger</source>
        <translation>CRC 错误触发</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trigger on CMD (CRC7) error</source>
        <translation>CMD (CRC7) 错误时触发</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Trigger on DATA (CRC16) error</source>
        <translation>DATA (CRC16) 错误时触发</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read CMD list for CRC check</source>
        <translation>CRC 校验的读取 CMD 列表</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write CMD list for CRC check</source>
        <translation>CRC 校验的写入 CMD 列表</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Accept CMD13 as a valid command while waiting for DATA starting</source>
        <translation>等待 DATA 开始时接受 CMD13 为有效命令</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Disable CRC check when AUX is low</source>
        <translation>AUX 为低时禁用 CRC 校验</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Timeout Trigger</source>
        <translation>超时触发</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enable Timeout Trigger</source>
        <translation>启用超时触发</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Trigger on Data timeout after CMD/DATA</source>
        <translation>CMD/DATA 后数据超时时触发</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wait Data time &gt;</source>
        <translation>等待数据时间 &gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Trigger on Data IDLE timeout before CRC status</source>
        <translation>CRC 状态前数据空闲超时时触发</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wait CRC Status time &gt;</source>
        <translation>等待 CRC 状态时间 &gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Trigger on Busy timeout after CRC Status</source>
        <translation>CRC 状态后 Busy 超时时触发</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <source>Busy time &gt;</source>
        <translation>Busy 时间 &gt;</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Trigger on Busy timeout After CMD</source>
        <translation>CMD 后 Busy 超时时触发</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The trigger function will be turned on only after receiving the following command</source>
        <translation>收到以下命令后才会启用触发功能</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>SD Error Trigger Settings</source>
        <translation>SD 错误触发设置</translation>
    </message>
</context>
<context>
    <name>SD_Trigger</name>
    <message>
        <location filename="../../app/trigger/buses/sd_trigger.cpp" line="+114"/>
        <source>Protocol Setting</source>
        <translation>协议设置</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DATA Settings</source>
        <translation>DATA 设置</translation>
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
        <translation>协议</translation>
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
        <translation>仅 CMD</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CMD + RESP</source>
        <translation>CMD + RESP</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>CMD Gap Time</source>
        <translation>CMD 间隔时间</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>tODLY Settings</source>
        <translation>tODLY 设置</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Host -&gt; Device</source>
        <translation>主机 -&gt; 设备</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device -&gt; Host</source>
        <translation>设备 -&gt; 主机</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>8-bit Data</source>
        <translation>8 位数据</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4-bit Data</source>
        <translation>4 位数据</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1-bit Data</source>
        <translation>1 位数据</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DDR Mode</source>
        <translation>DDR 模式</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Data Length (Byte)</source>
        <translation>数据长度（字节）</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error Check Settings</source>
        <translation>错误检查设置</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Command</source>
        <translation>命令</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Response</source>
        <translation>响应</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+13"/>
        <source>(Description)</source>
        <translation>（描述）</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>DATA0 = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>User Defined</source>
        <translation>用户自定义</translation>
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
        <translation>用户自定义（48 位）</translation>
    </message>
    <message>
        <location line="-53"/>
        <location line="+54"/>
        <location filename="../../common/clause/buses/sd_responses.cpp" line="-10"/>
        <location line="+12"/>
        <source>Filter</source>
        <translation>过滤</translation>
    </message>
    <message>
        <location filename="../../common/clause/buses/sd_responses.cpp" line="-13"/>
        <location line="+12"/>
        <source>User Defined(136bit)</source>
        <translation>用户自定义（136 位）</translation>
    </message>
</context>
<context>
    <name>SD_UserDefCmdDlg</name>
    <message>
        <location filename="../../app/trigger/buses/sd_user_command_dialog.cpp" line="+87"/>
        <source>User Defined Command Setting</source>
        <translation>用户自定义命令设置</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Reset All</source>
        <translation>全部复位</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The command names could not be written to %1.</source>
        <translation>无法将命令名称写入 %1。</translation>
    </message>
</context>
<context>
    <name>SD_UserDefCmdModel</name>
    <message>
        <location line="-84"/>
        <source>Click To Edit...</source>
        <translation>单击以编辑...</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Description</source>
        <translation>描述</translation>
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
        <translation>启动</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clock Tick</source>
        <translation>时钟节拍</translation>
    </message>
    <message>
        <location line="+1"/>
        <source># of Nibbles</source>
        <translation>Nibble 数</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SENT Pause</source>
        <translation>SENT 暂停脉冲</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OFF</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ON</source>
        <translation>开启</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CRC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Legacy</source>
        <translation>传统</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Recom</source>
        <translation>推荐</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Message</source>
        <translation>消息</translation>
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
        <translation>增强</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Simple Trigger</source>
        <translation>简单触发</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start of Fast</source>
        <translation>快速消息起始</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start of Short</source>
        <translation>短串行消息起始</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start of Enhanced</source>
        <translation>增强串行消息起始</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error Trigger</source>
        <translation>错误触发</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sync Pulse Error</source>
        <translation>同步脉冲错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulse Period Error</source>
        <translation>脉冲周期错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enhanc. CRC Error</source>
        <translation>增强 CRC 错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Short CRC Error</source>
        <translation>短串行 CRC 错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fast CRC Error</source>
        <translation>快速 CRC 错误</translation>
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
        <translation>触发的半字节数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nibble(s)</source>
        <translation>半字节</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Slow Channel</source>
        <translation>慢速通道</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Message ID</source>
        <translation>消息 ID</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data</source>
        <translation>数据</translation>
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
        <translation>CS# 毛刺触发</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <translation>无</translation>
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
        <translation>宽度 &lt; </translation>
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
        <translation>%1 个周期</translation>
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
        <translation>+1 镜像字节</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>AND</source>
        <translation>与</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Dummy cycles</source>
        <translation>空周期</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Dummy cycle(s)</source>
        <translation>个空周期</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>%1 I/O Data</source>
        <translation>%1 I/O 数据</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In</source>
        <translation>输入</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Out</source>
        <translation>输出</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Fix Offset</source>
        <translation>固定偏移</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>byte(s)</source>
        <translation>字节</translation>
    </message>
    <message>
        <location filename="../../common/clause/buses/sflash_clause_struct.cpp" line="+52"/>
        <source>Single Mode</source>
        <translation>单线模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dual Mode</source>
        <translation>双线模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quad Mode</source>
        <translation>四线模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Octal Mode</source>
        <translation>八线模式</translation>
    </message>
</context>
<context>
    <name>SPCSetupDlg</name>
    <message>
        <location filename="../../app/dialogs/spc_setup_dlg.cpp" line="+11"/>
        <source>Calibration (Signal Path Compensation)</source>
        <translation>校准（信号路径补偿）</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1. Connect both of probes to Probe Comp. Pin.</source>
        <translation>1. 将两个探头连接到探头补偿端子。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>2. Switch probes to &quot;REF&quot;.</source>
        <translation>2. 将探头切换到“REF”。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3. Don&apos;t unplug the USB connector or turn off your PC during calibration.</source>
        <translation>3. 校准期间请勿拔出 USB 接头或关闭计算机。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4. You can terminate the calibration any time by pressing the Run/Stop button.</source>
        <translation>4. 随时可按“运行/停止”按钮终止校准。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5. Press the &quot;OK&quot; button to start calibration.</source>
        <translation>5. 按“确定”按钮开始校准。</translation>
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
        <translation>时钟</translation>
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
        <translation>帧保护时间</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Option</source>
        <translation>选项</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clock latch data on</source>
        <translation>时钟锁存数据于</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rising Edge</source>
        <translation>上升沿</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Falling Edge</source>
        <translation>下降沿</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chip select</source>
        <translation>片选</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active Low</source>
        <translation>低电平有效</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Active High</source>
        <translation>高电平有效</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data output delay</source>
        <translation>数据输出延迟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 ns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Word size</source>
        <translation>字长</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bit(s)</source>
        <translation>位</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Data In - MOSI</source>
        <translation>数据输入 - MOSI</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Data Out - MISO (Ref. Output Delay)</source>
        <translation>数据输出 - MISO (参考输出延迟)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dual Data</source>
        <translation>双数据线</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dual Data (Ref. Output Delay)</source>
        <translation>双线数据 (参考输出延迟)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data</source>
        <translation>数据</translation>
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
        <translation>字节</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Data %1</source>
        <translation>数据 %1</translation>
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
        <translation>仲裁关闭</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trigger On</source>
        <translation>触发条件</translation>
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
        <translation>总线超时</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>No Resp. Frame</source>
        <translation>无响应帧</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Frame</source>
        <translation>数据帧</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error Trigger</source>
        <translation>错误触发</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CMD Frame Format</source>
        <translation>CMD 帧格式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CMD Parity</source>
        <translation>CMD 校验</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Addr. Parity</source>
        <translation>数据地址校验</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Frame Parity</source>
        <translation>数据帧校验</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bus Park / Bus Handover</source>
        <translation>总线停驻 / 总线移交</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Non ACK</source>
        <translation>无 ACK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aribitration Format</source>
        <translation>仲裁格式</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Device Address</source>
        <translation>设备地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Command</source>
        <translation>命令</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Address</source>
        <translation>数据地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data</source>
        <translation>数据</translation>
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
        <translation>错误触发</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVD Packet Error</source>
        <translation>SVD 数据包错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVT Packet Error</source>
        <translation>SVT 数据包错误</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>SVD Packet</source>
        <translation>SVD 数据包</translation>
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
        <translation>负载线斜率微调</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Offset Trim</source>
        <translation>偏移微调</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SVID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>SVT Packet</source>
        <translation>SVT 数据包</translation>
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
        <translation>地址</translation>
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
        <translation>制造商</translation>
    </message>
    <message>
        <location line="-11"/>
        <location line="+12"/>
        <source>Reg. Offset</source>
        <translation>寄存器偏移</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reg. Type</source>
        <translation>寄存器类型</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Global Cmd</source>
        <translation>全局命令</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Reg. Idx</source>
        <translation>寄存器索引</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tele. Data</source>
        <translation>遥测数据</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reg. Data</source>
        <translation>寄存器数据</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ACK Resp.</source>
        <translation>ACK 响应</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Address Packet</source>
        <translation>地址数据包</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VID Packets</source>
        <translation>VID 数据包</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>CHG PWR STA</source>
        <translation>更改电源状态</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Register Write</source>
        <translation>寄存器写入</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Register Read</source>
        <translation>寄存器读取</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Register Reset</source>
        <translation>寄存器复位</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Global Command</source>
        <translation>全局命令</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Header Packet</source>
        <translation>头数据包</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Std 10b Telemetry</source>
        <translation>标准 10 位遥测</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>16-bit Telemetry</source>
        <translation>16 位遥测</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Reg Readback</source>
        <translation>寄存器回读</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Acknowledge</source>
        <translation>应答</translation>
    </message>
    <message>
        <location filename="../../app/trigger/buses/svi3_trigger.cpp" line="+32"/>
        <source>ACK wait CLK cycles</source>
        <translation>ACK 等待 CLK 周期数</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Startup Slave Count</source>
        <translation>启动时从机数量</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>It will check the number of clock cycles 
between SVD END and ACK is equal to
2 x Slave Count if checked.</source>
        <translation>勾选时检查 SVD END 与 ACK 之间的
时钟周期数是否等于
2 x 从设备数量。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>TLM wait CLK cycles</source>
        <translation>TLM 等待 CLK 周期数</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It will check the number of clock cycles 
between ACK and Telemetry is less than 
8 if checked.</source>
        <translation>勾选时检查 ACK 与遥测之间的
时钟周期数是否小于
8。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>N SVC_INIT CLK cycles</source>
        <translation>N SVC_INIT CLK 周期数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Interface disable timeout (t SVC_timeout)</source>
        <translation>接口禁用超时 (t SVC_timeout)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It will check the N SVC_INIT clock cycles 
is less than 8 when timeout if checked.</source>
        <translation>勾选时检查超时时的
N SVC_INIT 时钟周期数是否小于 8。</translation>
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
        <translation>时钟周期检查设置</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Startup Settings</source>
        <translation>启动设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable CRC Ver.</source>
        <translation>启用 CRC 校验</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voltage Type</source>
        <translation>电压类型</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type 1</source>
        <translation>类型 1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type 2</source>
        <translation>类型 2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Simple Trigger</source>
        <translation>简单触发</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>SVD Start</source>
        <translation>SVD 起始</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SVD End</source>
        <translation>SVD 结束</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SVT Start</source>
        <translation>SVT 起始</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SVT End</source>
        <translation>SVT 结束</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error Trigger</source>
        <translation>错误触发</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SVD Packet Error</source>
        <translation>SVD 数据包错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVD CRC Error</source>
        <translation>SVD CRC 错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVT Packet Error</source>
        <translation>SVT 数据包错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVT CRC Error</source>
        <translation>SVT CRC 错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check CLK Cycles</source>
        <translation>检查 CLK 周期</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Trigger on SVD Packet</source>
        <translation>触发于 SVD 数据包</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Trigger on SVT Packet</source>
        <translation>触发于 SVT 数据包</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>SVD Packet</source>
        <translation>SVD 数据包</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SVT Packet</source>
        <translation>SVT 数据包</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Packet Types</source>
        <translation>数据包类型</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Error Settings</source>
        <translation>错误设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Invalid Input of Register Offset!!</source>
        <translation>寄存器偏移输入无效！！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The InValid Input of Register Offset!!</source>
        <translation>寄存器偏移输入无效！！</translation>
    </message>
</context>
<context>
    <name>SVID_Trigger</name>
    <message>
        <location filename="../../app/trigger/buses/svid_trigger.cpp" line="+16"/>
        <location line="+10"/>
        <source>XXh Don&apos;t care</source>
        <translation>XXh 无关</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>0Fh All Call</source>
        <translation>0Fh 全呼叫</translation>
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
        <translation>错误触发</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parity Error</source>
        <translation>校验错误</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Command</source>
        <translation>命令</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Master Payload</source>
        <translation>主机负载数据</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>When Alert</source>
        <translation>Alert 时</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+3"/>
        <source>X Don&apos;t care</source>
        <translation>X 无关</translation>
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
        <translation>0 全呼叫错误</translation>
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
        <translation>3 拒绝</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Slave Payload</source>
        <translation>从机负载数据</translation>
    </message>
</context>
<context>
    <name>SaveAsSettingDlg</name>
    <message>
        <location filename="../../app/files/save_as_setting.cpp" line="+15"/>
        <source>OSQ Files</source>
        <translation>OSQ 文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text Data Files</source>
        <translation>文本数据文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV (Comma Separated Values) Data Files</source>
        <translation>CSV（逗号分隔值）数据文件</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CSV (Comma Separated Values) Report Files</source>
        <translation>CSV（逗号分隔值）报告文件</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MATLAB Array Data Files</source>
        <translation>MATLAB 数组数据文件</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open Document Text Report</source>
        <translation>OpenDocument 文本报告</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>HTML Report</source>
        <translation>HTML 报告</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF Report</source>
        <translation>PDF 报告</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waveform Images</source>
        <translation>波形图片</translation>
    </message>
    <message>
        <location filename="../../app/files/save_as_setting_dlg.cpp" line="+28"/>
        <source>Bitmap Images (*.bmp)</source>
        <translation>位图 (*.bmp)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portable Network Graphics (*.png)</source>
        <translation>PNG 图片 (*.png)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JPG Images (*.jpg)</source>
        <translation>JPG 图片 (*.jpg)</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Report Not Found!</source>
        <translation>未找到报告！</translation>
    </message>
    <message>
        <location line="+128"/>
        <source>Select AT LEAST one waveform source.</source>
        <translation>请至少选择一个波形源。</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Select Save File Path</source>
        <translation>选择保存文件路径</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>already exists.</source>
        <translation>已存在。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Do you want to replace it</source>
        <translation>是否要替换它</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Confirm Save As</source>
        <translation>确认另存为</translation>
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
        <translation>保存路径错误</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The save path does not exist</source>
        <translation>保存路径不存在</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location filename="../../app/files/save_as_form.cpp" line="+72"/>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Estimated file size:</source>
        <translation>预计文件大小：</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Restore Last Settings</source>
        <translation>恢复上次的设置</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Select a file format</source>
        <translation>选择文件格式</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter a file name or browse</source>
        <translation>输入文件名或浏览</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save settings only (without waveform data)</source>
        <translation>仅保存设置（不含波形数据）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waveforms only</source>
        <translation>仅波形</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inverted background color</source>
        <translation>反转背景颜色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Include options</source>
        <translation>包含选项</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Math Channel</source>
        <translation>数学运算通道</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decode report</source>
        <translation>解码报告</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+2"/>
        <location line="+3"/>
        <location line="+25"/>
        <source>Save options</source>
        <translation>保存选项</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>Select Report:</source>
        <translation>选择报告：</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Deselect All</source>
        <translation>全部取消选择</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>CH %1</source>
        <translation>CH %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Entire Waveform</source>
        <translation>整个波形</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Screen Range</source>
        <translation>屏幕范围</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cursor Range</source>
        <translation>光标范围</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Include timestamp</source>
        <translation>包含时间戳</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Include information header</source>
        <translation>包含信息头</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Include unit text</source>
        <translation>包含单位文本</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Waveform source</source>
        <translation>波形源</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save range</source>
        <translation>保存范围</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Units</source>
        <translation>单位</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Voltage</source>
        <translation>电压</translation>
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
        <translation>自定义</translation>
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
        <translation>空闲为高</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Idle Low</source>
        <translation>空闲为低</translation>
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
        <translation>波特率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Simple Trigger</source>
        <translation>简单触发</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start of frame</source>
        <translation>帧起始</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End of frame</source>
        <translation>帧结束</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Break/Idle frame</source>
        <translation>间隔/空闲帧</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parity Error</source>
        <translation>校验错误</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Bypass</source>
        <translation>旁路</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Data(s) after Break</source>
        <translation>间隔后的数据数</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Data (ASCII)</source>
        <translation>数据 (ASCII)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Data (Hex)</source>
        <translation>数据 (十六进制)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data Size</source>
        <translation>数据大小</translation>
    </message>
</context>
<context>
    <name>ShortcutSettingModel</name>
    <message>
        <location filename="../../app/shell/option_models.cpp" line="+40"/>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Keyboard Shortcut</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <location filename="../../app/shell/shortcuts.h" line="+16"/>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toggle Menubar and Control Panel</source>
        <translation>切换菜单栏和控制面板</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Run / Stop</source>
        <translation>运行 / 停止</translation>
    </message>
</context>
<context>
    <name>SpectrumPage</name>
    <message>
        <location filename="../../app/subwindow/spectrum_page.cpp" line="+117"/>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Level</source>
        <translation>参考电平</translation>
    </message>
</context>
<context>
    <name>SpeedBox</name>
    <message>
        <location filename="../../app/validation/pages/speed_box.cpp" line="+10"/>
        <source>Customized Speed</source>
        <translation>自定义速度</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Speed Mode</source>
        <translation>速度模式</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Standard Mode ( Max: 100Kbit/s )</source>
        <translation>标准模式（最高：100Kbit/s）</translation>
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
        <translation>SDI 边沿</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active High</source>
        <translation>高电平有效</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Active Low</source>
        <translation>低电平有效</translation>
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
        <translation>MSB 优先</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>LSB First</source>
        <translation>LSB 优先</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> bits</source>
        <translation> 位</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Chip Select Edge</source>
        <translation>片选边沿</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDO Edge</source>
        <translation>SDO 边沿</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frame Guard Time</source>
        <translation>帧保护时间</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>4-wire SPI</source>
        <translation>4 线 SPI</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Data Format</source>
        <translation>数据格式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bit Order</source>
        <translation>位顺序</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Word Size</source>
        <translation>字长</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Valid From SCLK</source>
        <translation>数据自 SCLK 起有效</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S/R Clock</source>
        <translation>S/R 时钟</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <location filename="../../common/widgets/status_line.cpp" line="+127"/>
        <source>Saved to %1</source>
        <translation>已保存至 %1</translation>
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
        <translation>移除全部负载线压降(0h)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Initial LL Slope -40%(1h)</source>
        <translation>初始负载线斜率 -40%(1h)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Initial LL Slope -20%(2h)</source>
        <translation>初始负载线斜率 -20%(2h)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Initial LL Slope(3h)</source>
        <translation>初始负载线斜率(3h)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Initial LL Slope +20%(4h)</source>
        <translation>初始负载线斜率 +20%(4h)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Initial LL Slope +40%(5h)</source>
        <translation>初始负载线斜率 +40%(5h)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Initial LL Slope +60%(6h)</source>
        <translation>初始负载线斜率 +60%(6h)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Initial LL Slope +80%(7h)</source>
        <translation>初始负载线斜率 +80%(7h)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remove all LL offset(0h)</source>
        <translation>移除全部负载线偏移(0h)</translation>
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
        <translation>VDDNB 电压</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>VDDNB Current</source>
        <translation>VDDNB 电流</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+2"/>
        <source>VDD Voltage</source>
        <translation>VDD 电压</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>VDD Current</source>
        <translation>VDD 电流</translation>
    </message>
</context>
<context>
    <name>TestRun</name>
    <message>
        <location filename="../../app/validation/run/test_run.cpp" line="+124"/>
        <location filename="../../app/validation/run/validation.cpp" line="+178"/>
        <source>The instrument cannot run a test with these settings.</source>
        <translation>仪器无法以这些设置运行测试。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>All unsaved result will be lost when start new EV analysis, do you wish to save current EV result?</source>
        <translation>开始新的验证分析时，所有未保存的结果都将丢失，是否保存当前的验证结果？</translation>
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
        <translation type="unfinished">上电时序</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Electrical Validation</source>
        <translation type="unfinished">电气验证</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit %1</source>
        <translation>退出%1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Are you sure you want to leave %1?</source>
        <translation>确定要退出%1吗？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you want to leave %1? Its unsaved results will be lost.</source>
        <translation>确定要退出%1吗？未保存的结果将会丢失。</translation>
    </message>
</context>
<context>
    <name>TestSession</name>
    <message>
        <location filename="../../app/validation/run/test_session.cpp" line="+48"/>
        <source>Device Required</source>
        <translation>需要设备</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EV analysis requires a connected OSQ device.
Without a device, the analysis cannot be run or re-run, even on imported waveforms.
Saved EV files can still be opened for viewing.</source>
        <translation>验证分析需要连接 OSQ 设备。
没有设备时，即使是导入的波形也无法运行或重新运行分析。
已保存的验证文件仍可打开查看。</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Results Not Kept</source>
        <translation>结果未保留</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The results of the previous tab could not be kept while another tab uses the instrument: they are too large, or their files in the working directory are gone.
Its tables stay, but it can no longer show its values in the waveforms or in histograms.</source>
        <translation>另一个标签页使用仪器期间，无法保留上一个标签页的结果：结果过大，或其在工作目录中的文件已不存在。
其表格仍保留，但已无法在波形或直方图中显示其数值。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>Stopped: judging the next acquisition would take about %1 of memory, and this computer has %2 available.</source>
        <translation>已停止：判定下一次采集约需 %1 内存，而本计算机可用内存为 %2。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Acquisition Count: %1
Fail Count: %2</source>
        <translation>采集次数：%1
失败次数：%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stopped: the waveform could not be stored in the working directory.</source>
        <translation>已停止：无法将波形保存到工作目录。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stopped: %1</source>
        <translation>已停止：%1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Stopped: the results of acquisition %1 could not be written to the working directory. They are kept until the results are cleared.</source>
        <translation>已停止：第 %1 次采集的结果无法写入工作目录。在清除结果之前，它们会保留在内存中。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopped: the results of acquisitions %1 could not be written to the working directory. They are kept until the results are cleared.</source>
        <translation>已停止：无法将第 %1 次采集的结果写入工作目录。这些结果会保留到清除结果为止。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Lost: the results of acquisition %1 have gone from the working directory. The overview still counts them, but their marks and histograms can no longer be shown or saved.</source>
        <translation>已丢失：第 %1 次采集的结果已从工作目录中消失。概览仍计入这些结果，但已无法显示或保存其标记和直方图。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lost: the results of acquisitions %1 have gone from the working directory. The overview still counts them, but their marks and histograms can no longer be shown or saved.</source>
        <translation>已丢失：第 %1 次采集的结果已从工作目录中消失。概览仍计入这些结果，但已无法显示或保存其标记和直方图。</translation>
    </message>
</context>
<context>
    <name>ThresholdBox</name>
    <message>
        <location filename="../../app/validation/pages/threshold_box.cpp" line="+15"/>
        <source>Threshold Settings</source>
        <translation>阈值设置</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+5"/>
        <source>High Voltage Percent</source>
        <translation>高电压百分比</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+5"/>
        <source>Low Voltage Percent</source>
        <translation>低电压百分比</translation>
    </message>
    <message>
        <location filename="../../app/validation/pages/threshold_box.h" line="+24"/>
        <source>Referenced Voltage Value (Rise/Fall Edge Only]):</source>
        <translation>参考电压值（仅上升/下降沿）：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Referenced Voltage Value:</source>
        <translation>参考电压值：</translation>
    </message>
</context>
<context>
    <name>ThresholdButton</name>
    <message>
        <location filename="../../analysis/dialogs/threshold_button.cpp" line="+35"/>
        <source>Customize...</source>
        <translation>自定义...</translation>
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
        <translation>(读)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>(Wr)</source>
        <translation>(写)</translation>
    </message>
</context>
<context>
    <name>TrigAdvSetting</name>
    <message>
        <location filename="../../app/dialogs/trigger/trig_adv_setting.cpp" line="+29"/>
        <source>Hold off</source>
        <translation>释抑</translation>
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
        <translation>低频抑制</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HF Reject</source>
        <translation>高频抑制</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Noise Reject</source>
        <translation>噪声抑制</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+11"/>
        <source>OFF</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Customize</source>
        <translation>自定义</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Please input trigger hold off time (range from %1 to %2)</source>
        <translation>请输入触发释抑时间（范围 %1 至 %2）</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Trigger Hold Off Settings</source>
        <translation>触发释抑设置</translation>
    </message>
</context>
<context>
    <name>TrigAdvSetting_Delay</name>
    <message>
        <location filename="../../app/dialogs/trigger/trig_adv_setting_delay.cpp" line="+21"/>
        <source>Event Count</source>
        <translation>事件次数</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reset</source>
        <translation>复位</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Event Count:</source>
        <translation>事件次数：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Max. Event Count is %1.</source>
        <translation>事件次数最大为 %1。</translation>
    </message>
</context>
<context>
    <name>TrigAdvSetting_Width</name>
    <message>
        <location filename="../../app/dialogs/trigger/trig_adv_setting_width.cpp" line="+52"/>
        <source>Time &lt;= %1</source>
        <translation>时间 &lt;= %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time &gt; %1</source>
        <translation>时间 &gt; %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time != %1</source>
        <translation>时间 != %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 &lt; Time &lt; %2</source>
        <translation>%1 &lt; 时间 &lt; %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(Time &lt; %1) OR (Time &gt; %2)</source>
        <translation>（时间 &lt; %1）或（时间 &gt; %2）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time = %1</source>
        <translation>时间 = %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Pulse Width Settings</source>
        <translation>脉宽设置</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Either</source>
        <translation>任一</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Time &lt;=</source>
        <translation>时间 &lt;=</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time &gt;</source>
        <translation>时间 &gt;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time =</source>
        <translation>时间 =</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time !=</source>
        <translation>时间 !=</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>T1 &lt; Time &lt;= T2</source>
        <translation>T1 &lt; 时间 &lt;= T2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time &lt;= T1 or Time &gt; T2</source>
        <translation>时间 &lt;= T1 或 时间 &gt; T2</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Match</source>
        <translation>匹配</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Match Time</source>
        <translation>匹配时间</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Basic Unit : %1 ns</source>
        <translation>基本单位：%1 ns</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max Pulse Width : %1 s</source>
        <translation>最大脉宽：%1 s</translation>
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
        <translation>边沿</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Width</source>
        <translation>脉宽</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Runt</source>
        <translation>欠幅脉冲</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pattern</source>
        <translation>码型</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timeout</source>
        <translation>超时</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Transition</source>
        <translation>跳变时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setup/Hold</source>
        <translation>建立/保持</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>B-Trigger</source>
        <translation>B 触发</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B-Event</source>
        <translation>B 事件</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
</context>
<context>
    <name>TriggerPanel</name>
    <message>
        <location filename="../../app/controls/trigger_panel.cpp" line="+243"/>
        <source>Source</source>
        <translation>信号源</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level</source>
        <translation>电平</translation>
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
        <translation>建立时间...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hold Time...</source>
        <translation>保持时间...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Width Time</source>
        <translation>脉宽时间</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Auto</source>
        <translation>自动</translation>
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
        <translation>扫描线</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Field</source>
        <translation>场</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Odd Field</source>
        <translation>奇数场</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Even Field</source>
        <translation>偶数场</translation>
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
        <translation>进入</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exited</source>
        <translation>离开</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Present &gt;</source>
        <translation>持续 &gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Present &lt;</source>
        <translation>持续 &lt;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Range</source>
        <translation>范围</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OR</source>
        <translation>OR</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Please input the trigger level in %1 (range from %2 to %3)</source>
        <translation>请输入触发电平，单位 %1（范围 %2 至 %3）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Trigger Level Settings</source>
        <translation>触发电平设置</translation>
    </message>
</context>
<context>
    <name>TypedValue</name>
    <message>
        <location filename="../../common/text/value_parse.cpp" line="-42"/>
        <source>This is not a number.</source>
        <translation>这不是数字。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This is no number: it has more than one decimal sign, or a gap.</source>
        <translation>这不是数字：小数点多于一个，或中间有空格。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Only a number is taken here, not &quot;%1&quot;.</source>
        <translation>此处只接受数字，不接受“%1”。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;%1&quot; is no unit of this value, which is in %2.</source>
        <translation>“%1”不是此值的单位，此值的单位为 %2。</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+4"/>
        <location filename="../../app/validation/buses/uart_pages.cpp" line="+2"/>
        <source>This number is too large.</source>
        <translation>此数字过大。</translation>
    </message>
</context>
<context>
    <name>UART_Trigger</name>
    <message>
        <location filename="../../app/trigger/buses/uart_trigger.cpp" line="+17"/>
        <source>Option</source>
        <translation>选项</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 bits</source>
        <translation>%1 位</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data Bits</source>
        <translation>数据位</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop Bits</source>
        <translation>停止位</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parity</source>
        <translation>校验</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Odd</source>
        <translation>奇校验</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Even</source>
        <translation>偶校验</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mark</source>
        <translation>标记校验</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Space</source>
        <translation>空格校验</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop bit Error</source>
        <translation>停止位错误</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Hex Value</source>
        <translation>十六进制值</translation>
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
        <translation>简单触发</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start of frame</source>
        <translation>帧起始</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End of frame</source>
        <translation>帧结束</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SE0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bus Idle</source>
        <translation>总线空闲</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Idle State</source>
        <translation>空闲状态</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error Trigger</source>
        <translation>错误触发</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PID Error</source>
        <translation>PID 错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CRC5 Error</source>
        <translation>CRC5 错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CRC16 Error</source>
        <translation>CRC16 错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EOP Error</source>
        <translation>EOP 错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bit Stuff Error</source>
        <translation>位填充错误</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Address (A)</source>
        <translation>地址 (A)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Frame Number</source>
        <translation>帧号</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data</source>
        <translation>数据</translation>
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
        <translation>字节</translation>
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
        <translation>数据速率</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Simple Trigger</source>
        <translation>简单触发</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start of frame</source>
        <translation>帧起始</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End of frame</source>
        <translation>帧结束</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error Trigger</source>
        <translation>错误触发</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SOP Error</source>
        <translation>SOP 错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EOP Error</source>
        <translation>EOP 错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chunked bit Error</source>
        <translation>Chunked 位错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CRC32 Error</source>
        <translation>CRC32 错误</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SOP Sequences</source>
        <translation>SOP 序列</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Message Header</source>
        <translation>消息头</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Extended Message Header </source>
        <translation>扩展消息头 </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Data Obj(s)</source>
        <translation>数据对象</translation>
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
        <translation>数据（8 位）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fix Pos.</source>
        <translation>固定位置</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Byte(s)</source>
        <translation>字节</translation>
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
        <translation>选择验证文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EV Settings (*.OEV *.oev *.json)</source>
        <translation>验证设置 (*.OEV *.oev *.json)</translation>
    </message>
    <message>
        <location line="-30"/>
        <location line="+41"/>
        <location line="+10"/>
        <location line="+79"/>
        <location line="+9"/>
        <location line="+65"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <location line="-163"/>
        <source>File format Error!</source>
        <translation>文件格式错误！</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unable to load the selected file!</source>
        <translation>无法加载所选文件！</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid EV Value</source>
        <translation>验证数值无效</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>EV settings channel value is invalid</source>
        <translation>验证设置的通道值无效</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Applying EV settings will clear ALL %1 entries from the Exclude List.</source>
        <translation>应用验证设置会清除排除列表中全部 %1 个条目。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm Settings Change</source>
        <translation>确认更改设置</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Continue?</source>
        <translation>是否继续？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No analyser judges the bus that they name.</source>
        <translation>没有分析器能判定它们指定的总线。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing can be measured with their bus rate, voltages, word size or mode.</source>
        <translation>以其总线速率、电压、字长或模式无法测量任何项目。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The working voltage must lie between 10 mV and 1000 V.</source>
        <translation>工作电压必须介于 10 mV 与 1000 V 之间。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Each line of the bus needs an input of the instrument, and only the lines that may share one do.</source>
        <translation>总线的每条信号线都需要仪器的一个输入，只有允许共用的信号线才能共用一个输入。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The instrument cannot be set up to acquire the bus.</source>
        <translation>无法设置仪器以采集该总线。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>They enable no item of the specification, so that a test would judge nothing.</source>
        <translation>它们未启用规格中的任何项目，测试将无从判定。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Their bus clock is faster than the instrument can sample.</source>
        <translation>其总线时钟快于仪器所能采样的速率。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A capture of %1 clocks holds not one clock of the bus.</source>
        <translation>%1 个时钟的采集不含总线的任何一个时钟。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Its longest capture holds fewer clocks of the bus than the items need to be measured.</source>
        <translation>其最长的采集所含的总线时钟少于测量这些项目所需的时钟。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The vertical position of the lines must be a number of divisions from -4 to 4 that leaves room above it for the bus&apos;s swing on the screen.</source>
        <translation>信号线的垂直位置必须是 -4 到 4 格之间的数值，且其上方须在屏幕上留出总线摆幅的空间。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>None of the items that they enable has a limit, so that a test would judge nothing.</source>
        <translation>所启用的项目均未设置限值，测试将无法判定任何内容。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Each item that they enable is measured only on traffic that the bus need not carry, such as a hot join, a hand-off or a target&apos;s reply, so that a test may judge nothing.</source>
        <translation>所启用的每个项目只能在总线不一定出现的通信中测量，例如热加入、控制权移交或目标设备的应答，因此测试可能无法判定任何内容。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Judging a capture of that many clocks takes about %1 GB of memory, and this computer has %2 GB available.</source>
        <translation>判定如此多时钟的采集约需 %1 GB 内存，而本计算机可用内存为 %2 GB。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The settings name a channel that this instrument does not have.</source>
        <translation>设置中指定了此仪器没有的通道。</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Select EV Capture Log</source>
        <translation>选择验证采集日志</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EV Capture Log (*.bin);;All Files (*)</source>
        <translation>验证采集日志 (*.bin);;所有文件 (*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Import Power Sequence Test Settings</source>
        <translation>导入上电时序测试设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test Settings (*.csv *.CSV *.txt *.TXT)</source>
        <translation>测试设置 (*.csv *.CSV *.txt *.TXT)</translation>
    </message>
</context>
<context>
    <name>ValidationReports</name>
    <message>
        <location filename="../../app/validation/reports/validation_reports.cpp" line="+64"/>
        <source>Save as Html Report Process</source>
        <translation>另存为 HTML 报告处理中</translation>
    </message>
    <message>
        <location line="+89"/>
        <location line="+133"/>
        <source>Save EV Report</source>
        <translation>保存验证报告</translation>
    </message>
    <message>
        <location line="-133"/>
        <source>No EV report data to export.</source>
        <translation>没有可导出的验证报告数据。</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Saved %1 pages, one for each acquisition; the first is %2</source>
        <translation>已保存 %1 个页面，每次采集一个；第一个为 %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>[Modified - not original]</source>
        <translation>[已修改 - 非原始数据]</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>File saving failed. Please check your permission or close the opening file</source>
        <translation>文件保存失败，请检查权限或关闭已打开的文件</translation>
    </message>
</context>
<context>
    <name>VerticalControls</name>
    <message>
        <location filename="../../app/dialogs/channel/vertical_controls.cpp" line="+62"/>
        <source>VOLT DIV</source>
        <translation>伏/格</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>POSITION</source>
        <translation>位置</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Display Position</source>
        <translation>显示位置</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Voltage Offset</source>
        <translation>电压偏移</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Input voltage offset value, in divisions (%1 to %2):</source>
        <translation>输入电压偏移值，单位为格（%1 至 %2）：</translation>
    </message>
</context>
<context>
    <name>VirtualClauseTrig_UI</name>
    <message>
        <location filename="../../app/trigger/framework/virtual_clause_trig_ui.cpp" line="+52"/>
        <source>Clause Trigger</source>
        <translation>条件触发</translation>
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
        <translation>注意：需要 50ohm 电阻</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Channel Settings</source>
        <translation>通道设置</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>(Invalid) OSQ Channel %1</source>
        <translation>（无效）OSQ 通道 %1</translation>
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
        <translation>直接输入</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Probe Settings:</source>
        <translation>探头设置：</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Working Voltage(V&lt;sub&gt;DD&lt;/sub&gt;):</source>
        <translation>工作电压(V&lt;sub&gt;DD&lt;/sub&gt;)：</translation>
    </message>
</context>
<context>
    <name>VirtualMeasSettings_UI</name>
    <message>
        <location filename="../../analysis/dialogs/virtual_meas_settings_ui.cpp" line="+26"/>
        <source>Entire Waveform</source>
        <translation>整个波形</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Edge Pass Count</source>
        <translation>边沿通过次数</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> Sample(s)</source>
        <translation> 个采样点</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Time Range:</source>
        <translation>时间范围：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>From:</source>
        <translation>从：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>To:</source>
        <translation>到：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(Unit: ns/S)</source>
        <translation>（单位：ns/S）</translation>
    </message>
</context>
<context>
    <name>VirtualTriggerSettings_EV</name>
    <message>
        <location filename="../../app/validation/pages/trigger_page.cpp" line="+34"/>
        <source>Packet Trigger is only for CH1~CH4(Main Device)</source>
        <translation>数据包触发仅适用于 CH1~CH4（主设备）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Trigger Settings</source>
        <translation>触发设置</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Equal / Not Equal</source>
        <translation>等于 / 不等于</translation>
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
        <translation>时间戳 (%1)</translation>
    </message>
    <message>
        <location filename="../../app/files/settings_report.cpp" line="+39"/>
        <source>Sample</source>
        <translation>采样</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Average</source>
        <translation>平均</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Envelope</source>
        <translation>包络</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peak Detect</source>
        <translation>峰值检测</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High Resolution</source>
        <translation>高分辨率</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Samples</source>
        <translation>采样点</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enhanced Bits</source>
        <translation>增强位</translation>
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
        <translation>全带宽</translation>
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
        <translation>自动</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Single</source>
        <translation>单次</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HF Reject</source>
        <translation>高频抑制</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LF Reject</source>
        <translation>低频抑制</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Noise Reject</source>
        <translation>噪声抑制</translation>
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
        <translation>负</translation>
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
        <translation>扫描线</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Field</source>
        <translation>场</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Odd Field</source>
        <translation>奇数场</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Even Field</source>
        <translation>偶数场</translation>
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
        <translation>无关</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Changing</source>
        <translation>变化</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Entered</source>
        <translation>进入</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exited</source>
        <translation>离开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Present &gt;</source>
        <translation>持续 &gt;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Present &lt;</source>
        <translation>持续 &lt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Range</source>
        <translation>范围</translation>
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
        <translation>码型离开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timeout</source>
        <translation>超时</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit Window</source>
        <translation>离开窗口</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter Window</source>
        <translation>进入窗口</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>B rise %1after A rise</source>
        <translation>A 上升后 %1B 上升</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>B fall %1after A rise</source>
        <translation>A 上升后 %1B 下降</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B rise %1after A fall</source>
        <translation>A 下降后 %1B 上升</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>B fall %1after A fall</source>
        <translation>A 下降后 %1B 下降</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Violation on clock rising edge</source>
        <translation>时钟上升沿违例</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Violation on clock falling edge</source>
        <translation>时钟下降沿违例</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Violation on clock changing edge</source>
        <translation>时钟跳变沿违例</translation>
    </message>
    <message>
        <location line="+77"/>
        <location line="+82"/>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location filename="../../app/subwindow/decode_reports.cpp" line="+31"/>
        <source>Nothing was decoded in this frame.</source>
        <translation>此帧未解码出任何内容。</translation>
    </message>
    <message>
        <location filename="../../app/subwindow/ui_wfm_sub_wnd.cpp" line="+116"/>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  Time Meas  </source>
        <translation>  时间测量  </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  Vertical Meas  </source>
        <translation>  垂直测量  </translation>
    </message>
    <message>
        <location filename="../../app/subwindow/wfm_sub_wnd.cpp" line="+299"/>
        <source>Measurement</source>
        <translation>测量</translation>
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
        <translation>OSQ 用户手册</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decode / Trigger Manual</source>
        <translation>解码 / 触发手册</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electrical Validation Manual</source>
        <translation>电气验证手册</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power on Timing Sequence Manual</source>
        <translation>上电时序手册</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Demo Mode</source>
        <translation>演示模式</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Re-Analysis Mode</source>
        <translation>重新分析模式</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Modified - not original</source>
        <translation>已修改 - 非原始数据</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The manual was not found:</source>
        <translation>未找到手册：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No program could open the manual:</source>
        <translation>没有程序可以打开手册：</translation>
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
        <translation>设置文件无法使用</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>These settings files are not regular files, so their settings cannot be read or kept, and the defaults are used: %1</source>
        <translation>这些设置文件不是普通文件，无法读取或保存其设置，将使用默认值：%1</translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+18"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Are you sure you want to exit the program? All unsaved changes will be lost.</source>
        <translation>确定要退出程序吗？所有未保存的更改都将丢失。</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Are you sure you want to exit the program?</source>
        <translation>确定要退出程序吗？</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>退出</translation>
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
        <translation>工作目录设置</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Working Directory</source>
        <translation>工作目录</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Software temporary directory</source>
        <translation>软件临时目录</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Disk Free Space</source>
        <translation>磁盘可用空间</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Select Working Directory</source>
        <translation>选择工作目录</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Working Directory Selection</source>
        <translation>工作目录选择</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The selected directory is not in local HDD, do you wish to continue</source>
        <translation>所选目录不在本地硬盘上，是否继续</translation>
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
        <translation>工作目录错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The selected working directory is not accessible, please select another directory</source>
        <translation>无法访问所选工作目录，请选择其他目录</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>简单触发</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start of frame</source>
        <translation>帧起始</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End of frame</source>
        <translation>帧结束</translation>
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
        <translation>前导码错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbol Error(NIT)</source>
        <translation>符号错误(NIT)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frame Error</source>
        <translation>帧错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FCS Error</source>
        <translation>FCS 错误</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Option</source>
        <translation>选项</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preamble Count</source>
        <translation>前导码计数</translation>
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
        <translation>参考点调整</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1st Position</source>
        <translation>第 1 个位置</translation>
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
        <translation>第 2 个位置</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Type</source>
        <translation>数据类型</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+4"/>
        <source>Raw Data</source>
        <translation>原始数据</translation>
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
        <translation>IP 源</translation>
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
        <translation>区域视图</translation>
    </message>
</context>
<context>
    <name>cMultiDevDlg</name>
    <message>
        <location filename="../../app/dialogs/instrument/multi_dev_dlg.cpp" line="+43"/>
        <source>not connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>connection incorrect</source>
        <translation>连接错误</translation>
    </message>
    <message>
        <location line="+153"/>
        <source>Select the device for stack</source>
        <translation>选择要级联的设备</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Single Device Mode</source>
        <translation>单机模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stack Mode</source>
        <translation>级联模式</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(Please connect the MCX-MCX cables according to the following picture in order to synchronize the stacked devices)</source>
        <translation>（请按下图连接 MCX-MCX 线缆，以同步级联的设备）</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+1"/>
        <source>Serial No.</source>
        <translation>序列号</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stack Order</source>
        <translation>级联顺序</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto Detect</source>
        <translation>自动检测</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+191"/>
        <source>Connection OK</source>
        <translation>连接正常</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Detecting</source>
        <translation>检测中</translation>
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
        <translation>用户自定义</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Any Response</source>
        <translation>任意响应</translation>
    </message>
</context>
<context>
    <name>ev::I2S_EV</name>
    <message>
        <location filename="../../apicore/analysers/i2s/i2s_ev.cpp" line="+176"/>
        <source>Slot %1:</source>
        <translation>时隙 %1:</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../../app/main.cpp" line="+32"/>
        <source>Orvek Digital Storage Oscilloscope</source>
        <translation>Orvek 数字存储示波器</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select OvVISA server host &lt;type&gt;</source>
        <translation>选择 OvVISA 服务器主机 &lt;type&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select OvVISA host &lt;port&gt;</source>
        <translation>选择 OvVISA 主机 &lt;port&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Let the gRPC host listen on &lt;ip&gt; (anyone who can reach it can control the instrument and its files; 127.0.0.1 when not given)</source>
        <translation>让 gRPC 主机在 &lt;ip&gt; 上监听（任何能访问它的人都能控制仪器及其文件；未指定时为 127.0.0.1）</translation>
    </message>
</context>
<context>
    <name>tbaEnvSettingModel</name>
    <message>
        <location filename="../../common/settings/env_settings.h" line="+39"/>
        <source>Working Directory</source>
        <translation>工作目录</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default Digital Label Height</source>
        <translation>默认数字标签高度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Voltage Scale on The Right Side</source>
        <translation>在右侧显示电压刻度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Time Scale on The Bottom Side</source>
        <translation>在底部显示时间刻度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use Default Settings on Startup</source>
        <translation>启动时使用默认设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Waveform Captured Time</source>
        <translation>显示波形采集时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable Exit Hint MessageBox</source>
        <translation>禁用退出提示消息框</translation>
    </message>
    <message>
        <location filename="../../app/shell/option_models.cpp" line="-6"/>
        <source>Property</source>
        <translation>属性</translation>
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
        <translation>默认</translation>
    </message>
</context>
</TS>
