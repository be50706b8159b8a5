@ECHO OFF
REM Asks for the packages to install (a checklist), then for the size of
REM the install (a radio list), and shows what was chosen. Run PICK with
REM KORVEN.EXE and PICK.MNU in the current directory or on PATH.
REM The checklist writes SET PICKS=... (the numbers marked, from its
REM variable line) for a batch file to CALL; its ERRORLEVEL is how many
REM were marked, 0 also for Esc. The radio list ends with its option.
KORVEN PICK > PICKS.BAT
IF ERRORLEVEL 1 GOTO SIZE
DEL PICKS.BAT
ECHO Nothing to install.
GOTO END
:SIZE
CALL PICKS.BAT
DEL PICKS.BAT
KORVEN PICK SIZE
IF ERRORLEVEL 1 SET SIZE=small
IF ERRORLEVEL 2 SET SIZE=medium
IF ERRORLEVEL 3 SET SIZE=large
IF NOT ERRORLEVEL 1 GOTO END
ECHO Installing packages %PICKS%, %SIZE%
:END
