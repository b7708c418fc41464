<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>OvRangeCtrl</name>
    <message><source>Buffer Head</source><translation>缓冲区开头</translation></message>
    <message><source>Buffer Tail</source><translation>缓冲区结尾</translation></message>
    <message><source>Cursor A</source><translation>光标 A</translation></message>
    <message><source>Cursor B</source><translation>光标 B</translation></message>
    <message><source>Cursor C</source><translation>光标 C</translation></message>
    <message><source>Cursor D</source><translation>光标 D</translation></message>
    <message><source>Cursor E</source><translation>光标 E</translation></message>
    <message><source>Cursor Trigger(T)</source><translation>触发光标 (T)</translation></message>
</context>
<context>
    <name>cOvSVI3DlgQt</name>
    <message><source>Auto Detect CRC Verification</source><translation>自动检查CRC</translation></message>
    <message><source>Cancel</source><translation>取消</translation></message>
    <message><source>Channel</source><translation>通道设置</translation></message>
    <message><source>Color</source><translation>波形颜色</translation></message>
    <message><source>Decode Range</source><translation>选择要分析的范围</translation></message>
    <message><source>Default</source><translation>默认</translation></message>
    <message><source>Display</source><translation>波形显示</translation></message>
    <message><source>Enable CRC Verification</source><translation>激活CRC</translation></message>
    <message><source>From</source><translation>起始位置</translation></message>
    <message><source>OK</source><translation>确定</translation></message>
    <message><source>Range</source><translation>分析范围</translation></message>
    <message><source>Revision</source><translation>版本</translation></message>
    <message><source>Settings</source><translation>设置</translation></message>
    <message><source>Startup</source><translation>初始模式设置</translation></message>
    <message><source>Target Amount</source><translation>Target 数量</translation></message>
    <message><source>To</source><translation>结束位置</translation></message>
</context>
<context>
    <name>cChkClkCyclesDlgQt</name>
    <message><source>Cancel</source><translation>取消</translation></message>
    <message><source>Check CLK Cycles Settings&#10;</source><translation>CLK 周期检查设置</translation></message>
    <message><source>OK</source><translation>确定</translation></message>
</context>
<context>
    <name>DecoderSettings</name>
    <message><source>Cancel</source><translation>取消</translation></message>
    <message><source>Channel</source><translation>通道设置</translation></message>
    <message><source>Color</source><translation>波形颜色</translation></message>
    <message><source>Default</source><translation>默认</translation></message>
    <message><source>OK</source><translation>确定</translation></message>
    <message><source>Settings</source><translation>设置</translation></message>
    <message><source>%1 Settings</source><translation>%1 设置</translation></message>
    <message><source>Address</source><translation>地址</translation></message>
    <message><source>Data Write</source><translation>写入数据</translation></message>
    <message><source>Data Read</source><translation>读取数据</translation></message>
    <message><source>Read/Write</source><translation>读/写</translation></message>
    <message><source>Start</source><translation>起始</translation></message>
    <message><source>Stop</source><translation>停止</translation></message>
</context>
</TS>
