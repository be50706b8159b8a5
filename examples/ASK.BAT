@ECHO OFF
REM Asks a yes/no question in a box, then shows the answer for two seconds.
REM Run ASK with ZT.EXE in the current directory or on PATH.
REM Y or N answers, Esc cancels; ERRORLEVEL is 1 for yes, 2 for no, 0 when
REM cancelled.
ZT /k1 /s /q~YN "Save the changes?" "~Yes   ~No   Esc: cancel"
IF ERRORLEVEL 2 GOTO NO
IF ERRORLEVEL 1 GOTO YES
ZT /bgre /p20 "Answer: cancelled"
GOTO END
:YES
ZT /bgre /p20 "Answer: yes"
GOTO END
:NO
ZT /bgre /p20 "Answer: no"
:END
