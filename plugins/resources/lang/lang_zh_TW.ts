<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>OvRangeCtrl</name>
    <message><source>Buffer Head</source><translation>緩衝區開頭</translation></message>
    <message><source>Buffer Tail</source><translation>緩衝區結尾</translation></message>
    <message><source>Cursor A</source><translation>游標 A</translation></message>
    <message><source>Cursor B</source><translation>游標 B</translation></message>
    <message><source>Cursor C</source><translation>游標 C</translation></message>
    <message><source>Cursor D</source><translation>游標 D</translation></message>
    <message><source>Cursor E</source><translation>游標 E</translation></message>
    <message><source>Cursor Trigger(T)</source><translation>觸發游標 (T)</translation></message>
</context>
<context>
    <name>cOvSVI3DlgQt</name>
    <message><source>Auto Detect CRC Verification</source><translation>自動檢查CRC</translation></message>
    <message><source>Cancel</source><translation>取消</translation></message>
    <message><source>Channel</source><translation>通道設定</translation></message>
    <message><source>Color</source><translation>波形顏色</translation></message>
    <message><source>Decode Range</source><translation>選擇要分析的範圍</translation></message>
    <message><source>Default</source><translation>預設</translation></message>
    <message><source>Display</source><translation>波形顯示</translation></message>
    <message><source>Enable CRC Verification</source><translation>啟用CRC</translation></message>
    <message><source>From</source><translation>起始位置</translation></message>
    <message><source>OK</source><translation>確定</translation></message>
    <message><source>Range</source><translation>分析範圍</translation></message>
    <message><source>Revision</source><translation>版本</translation></message>
    <message><source>Settings</source><translation>設定</translation></message>
    <message><source>Startup</source><translation>初始模式設定</translation></message>
    <message><source>Target Amount</source><translation>Target 數量</translation></message>
    <message><source>To</source><translation>結束位置</translation></message>
</context>
<context>
    <name>cChkClkCyclesDlgQt</name>
    <message><source>Cancel</source><translation>取消</translation></message>
    <message><source>Check CLK Cycles Settings&#10;</source><translation>CLK 週期檢查設定</translation></message>
    <message><source>OK</source><translation>確定</translation></message>
</context>
<context>
    <name>DecoderSettings</name>
    <message><source>Cancel</source><translation>取消</translation></message>
    <message><source>Channel</source><translation>通道設定</translation></message>
    <message><source>Color</source><translation>波形顏色</translation></message>
    <message><source>Default</source><translation>預設</translation></message>
    <message><source>OK</source><translation>確定</translation></message>
    <message><source>Settings</source><translation>設定</translation></message>
    <message><source>%1 Settings</source><translation>%1 設定</translation></message>
    <message><source>Address</source><translation>位址</translation></message>
    <message><source>Data Write</source><translation>寫入資料</translation></message>
    <message><source>Data Read</source><translation>讀取資料</translation></message>
    <message><source>Read/Write</source><translation>讀/寫</translation></message>
    <message><source>Start</source><translation>起始</translation></message>
    <message><source>Stop</source><translation>停止</translation></message>
</context>
</TS>
