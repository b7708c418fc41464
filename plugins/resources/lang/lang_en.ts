<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>OvRangeCtrl</name>
    <message><source>Buffer Head</source><translation type="unfinished"></translation></message>
    <message><source>Buffer Tail</source><translation type="unfinished"></translation></message>
    <message><source>Cursor A</source><translation type="unfinished"></translation></message>
    <message><source>Cursor B</source><translation type="unfinished"></translation></message>
    <message><source>Cursor C</source><translation type="unfinished"></translation></message>
    <message><source>Cursor D</source><translation type="unfinished"></translation></message>
    <message><source>Cursor E</source><translation type="unfinished"></translation></message>
    <message><source>Cursor Trigger(T)</source><translation type="unfinished"></translation></message>
</context>
</TS>
