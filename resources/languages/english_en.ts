<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>General</name>
    <message numerus="yes">
        <source>%n camera(s) not shown: no room left on the screen</source>
        <translation>
            <numerusform>%n camera not shown: no room left on the screen</numerusform>
            <numerusform>%n cameras not shown: no room left on the screen</numerusform>
        </translation>
    </message>
</context>
</TS>
