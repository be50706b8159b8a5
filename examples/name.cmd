@echo off
rem Asks for a name with zt's input line and greets it; Esc asks nothing.
set NAME=
for /f "delims=" %%a in ('zt /s "Your name?" /i') do set NAME=%%a
if not defined NAME goto :eof
zt /p20 "Hello, %NAME%"
