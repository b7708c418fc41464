<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>DecoderSettings</name>
    <message>
        <location filename="../../kit/ui/settings_dialog.cpp" line="+43"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Channel</source>
        <translation>通道设置</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Color</source>
        <translation>波形颜色</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>%1 Settings</source>
        <translation>%1 设置</translation>
    </message>
    <message>
        <location filename="../../i2c/i2c_plugin.cpp" line="+38"/>
        <location filename="../../i3c/i3c_plugin.cpp" line="+26"/>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../i3c/i3c_plugin.cpp" line="+2"/>
        <source>Data Write</source>
        <translation>写入数据</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../i3c/i3c_plugin.cpp" line="+1"/>
        <source>Data Read</source>
        <translation>读取数据</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Read/Write</source>
        <translation>读/写</translation>
    </message>
    <message>
        <location line="-2"/>
        <location filename="../../uart/uart_plugin.cpp" line="+64"/>
        <source>Start</source>
        <translation>起始</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ACK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NACK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../uart/uart_plugin.cpp" line="+3"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location filename="../../i2s/i2s_plugin.cpp" line="+20"/>
        <source>Left Justified</source>
        <translation>左对齐</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LSB First</source>
        <translation>LSB 优先</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Falling</source>
        <translation>下降</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rising</source>
        <translation>上升</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inverted</source>
        <translation>反相</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../uart/uart_plugin.cpp" line="-9"/>
        <source>Data Bits</source>
        <translation>数据位</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../uart/uart_plugin.cpp" line="+4"/>
        <source>Bit Order</source>
        <translation>位顺序</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sampling Edge</source>
        <translation>采样边沿</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WS Polarity</source>
        <translation>WS 极性</translation>
    </message>
    <message>
        <location filename="../../i3c/i3c_plugin.cpp" line="-4"/>
        <source>Start/Stop</source>
        <translation>起始/停止</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Command</source>
        <translation>命令</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ACK/T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HDR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../mipi/spmi_plugin.cpp" line="+23"/>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <location filename="../../pdm/pdm_plugin.cpp" line="+22"/>
        <source>Latch On Rise</source>
        <translation>上升沿锁存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Latch On Fall</source>
        <translation>下降沿锁存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sample Rate By</source>
        <translation>采样率依据</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+8"/>
        <source>Decimation Rate</source>
        <translation>抽取率</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Audio Frequency</source>
        <translation>音频频率</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Audio Frequency (kHz)</source>
        <translation>音频频率 (kHz)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Samples</source>
        <translation>采样点</translation>
    </message>
    <message>
        <location filename="../../spi/spi_plugin.cpp" line="+33"/>
        <source>Chip Select</source>
        <translation>片选</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CS Active Low</source>
        <translation>CS 低电平有效</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SDO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../i2s/i2s_plugin.cpp" line="-16"/>
        <location filename="../../spi/spi_plugin.cpp" line="+1"/>
        <source>MSB First</source>
        <translation>MSB 优先</translation>
    </message>
    <message>
        <location filename="../../spi/spi_plugin.cpp" line="+1"/>
        <source>Word Size</source>
        <translation>字长</translation>
    </message>
    <message>
        <location filename="../../uart/uart_plugin.cpp" line="+3"/>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+7"/>
        <source>Parity</source>
        <translation>校验</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>Idle high</source>
        <translation>空闲为高</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Idle low</source>
        <translation>空闲为低</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto Detect</source>
        <translation>自动检测</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+13"/>
        <source>Baud Rate</source>
        <translation>波特率</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Odd</source>
        <translation>奇校验</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Even</source>
        <translation>偶校验</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mark</source>
        <translation>标记 (1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space</source>
        <translation>空格 (0)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>LSB first</source>
        <translation>LSB 优先</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MSB first</source>
        <translation>MSB 优先</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Baud Rate Source</source>
        <translation>波特率来源</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stop Bits</source>
        <translation>停止位</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Polarity</source>
        <translation>极性</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invert Bits</source>
        <translation>位反相</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>OvRangeCtrl</name>
    <message>
        <location filename="../../kit/ui/ov_range_ctrl.cpp" line="+11"/>
        <source>Buffer Head</source>
        <translation>缓冲区开头</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Buffer Tail</source>
        <translation>缓冲区结尾</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cursor A</source>
        <translation>光标 A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cursor B</source>
        <translation>光标 B</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cursor C</source>
        <translation>光标 C</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cursor D</source>
        <translation>光标 D</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cursor E</source>
        <translation>光标 E</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Cursor Trigger(T)</source>
        <translation>触发光标 (T)</translation>
    </message>
</context>
<context>
    <name>cChkClkCyclesDlgQt</name>
    <message>
        <location filename="../../svi3/ui/clock_cycles_dialog.cpp" line="+67"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Check CLK Cycles Settings
</source>
        <translation>CLK 周期检查设置</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>ACK wait CLK cycles</source>
        <translation>ACK 等待 CLK 周期数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It will check the number of clock cycles between SVD END and ACK is equal to 2 x Slave Count if checked.</source>
        <translation>勾选时检查 SVD END 与 ACK 之间的时钟周期数是否等于 2 x 从设备数量。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>TLM wait CLK cycles</source>
        <translation>TLM 等待 CLK 周期数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It will check the number of clock cycles between ACK and Telemetry equal to 8 if checked.</source>
        <translation>勾选时检查 ACK 与遥测之间的时钟周期数是否等于 8。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>N SVC_INIT CLK cycles</source>
        <translation>N SVC_INIT CLK 周期数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It will check the N SVC_INIT clock cycles is less than 8 when timeout if checked.</source>
        <translation>勾选时检查超时时的 N SVC_INIT 时钟周期数是否小于 8。</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The Interface disable timeout (t SVC_timeout)</source>
        <translation>接口禁用超时 (t SVC_timeout)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ns</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cOvSVI3DlgQt</name>
    <message>
        <location filename="../../svi3/ui/svi3_dialog.cpp" line="+131"/>
        <source>Auto Detect CRC Verification</source>
        <translation>自动检查CRC</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="-117"/>
        <source>Channel</source>
        <translation>通道设置</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>Address(Offset)</source>
        <translation>地址(偏移)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Command Type</source>
        <translation>命令类型</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Register Offset</source>
        <translation>寄存器偏移</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Global Command/Register Type</source>
        <translation>全局命令/寄存器类型</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Packet Type</source>
        <translation>数据包类型</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exp./Exp. Tel Type</source>
        <translation>扩展/扩展遥测类型</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telemetry Reg. Index</source>
        <translation>遥测寄存器索引</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telemetry Data
Register Data/Data</source>
        <translation>遥测数据
寄存器数据/数据</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ACK Response</source>
        <translation>ACK 响应</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>SVI3 Settings </source>
        <translation>SVI3 设置 </translation>
    </message>
    <message>
        <location line="+32"/>
        <source>SVD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Revision 1</source>
        <translation>修订版 1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Revision 2</source>
        <translation>修订版 2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Revision 3.20</source>
        <translation>修订版 3.20</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Check CLK Cycles...</source>
        <translation>检查 CLK 周期数...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Color</source>
        <translation>波形颜色</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Decode Range</source>
        <translation>选择要分析的范围</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Ignore Invalid Clock</source>
        <translation>忽略无效时钟</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset to Default VR Table setting</source>
        <translation>重置为默认 VR 表设置</translation>
    </message>
    <message>
        <location line="-162"/>
        <source>Display</source>
        <translation>波形显示</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Enable CRC Verification</source>
        <translation>激活CRC</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>From</source>
        <translation>起始位置</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Range</source>
        <translation>分析范围</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>Revision</source>
        <translation>版本</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Startup</source>
        <translation>初始模式设置</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Target Amount</source>
        <translation>目标设备数量</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>To</source>
        <translation>结束位置</translation>
    </message>
    <message>
        <location filename="../../svi3/ui/vr_table_model.cpp" line="+29"/>
        <source>VR</source>
        <translation>VR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I_OUT Scale</source>
        <translation>I_OUT 比例</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I_IN Scale</source>
        <translation>I_IN 比例</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>V_IN Scale</source>
        <translation>V_IN 比例</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PWR Scale</source>
        <translation>PWR 比例</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I_OUT Custom (A)</source>
        <translation>I_OUT 自定义 (A)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I_IN Custom (A)</source>
        <translation>I_IN 自定义 (A)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>V_IN_MIN Custom (V)</source>
        <translation>V_IN_MIN 自定义 (V)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>V_IN_MAX Custom (V)</source>
        <translation>V_IN_MAX 自定义 (V)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PWR_MAX Custom (W)</source>
        <translation>PWR_MAX 自定义 (W)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Custom Scale</source>
        <translation>自定义比例</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Csutom Scale</source>
        <translation>自定义比例</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Scale %1</source>
        <translation>比例 %1</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Type 1</source>
        <translation>类型 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AM5 Misc. Rail</source>
        <translation>AM5 其他电源轨</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type 2</source>
        <translation>类型 2</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Address</source>
        <translation>地址</translation>
    </message>
</context>
</TS>
