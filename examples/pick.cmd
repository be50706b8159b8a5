@echo off
rem Asks for the packages to install (a checklist), then for the size of
rem the install (a radio list), and shows what was chosen. Run pick.cmd
rem with korven.exe on PATH and pick.mnu beside this file.
rem The checklist writes SET PICKS=... (the numbers marked, from its
rem variable line) for the batch file to CALL; without a variable line
rem it would write the numbers one a line, for "for /f" to read. Its
rem ERRORLEVEL is how many were marked, 0 also for Esc.
setlocal
set menus=%~dp0pick.mnu
korven "%menus%" > "%TEMP%\picks.cmd"
if errorlevel 1 goto size
del "%TEMP%\picks.cmd"
echo Nothing to install.
goto :eof
:size
call "%TEMP%\picks.cmd"
del "%TEMP%\picks.cmd"
rem A radio list ends with its option; Esc with 0. (In a .cmd file set
rem clears ERRORLEVEL, so one line tests it.)
korven "%menus%" size
if errorlevel 3 (set size=large) else if errorlevel 2 (set size=medium) else if errorlevel 1 (set size=small) else goto :eof
for %%p in (%PICKS%) do echo package %%p
echo Installing packages %PICKS%, %size%
