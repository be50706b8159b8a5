@ECHO OFF
REM Asks for a name with ZT's input line and greets it; Esc asks nothing.
REM ZT writes a SET line, which the batch file CALLs.
ZT /s "Your name?" /i /nNAME > ANSWER.BAT
IF NOT ERRORLEVEL 1 GOTO END
CALL ANSWER.BAT
DEL ANSWER.BAT
ZT /p20 "Hello, %NAME%"
:END
