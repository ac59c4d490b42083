; SPDX-License-Identifier: GPL-3.0-or-later
; The installer of the Windows program, for NSIS 3 (Debian's nsis package; makensis runs on
; Linux). It installs for the current user only, without administrator rights:
;   - guard-trainer.exe and the uninstaller into %LOCALAPPDATA%\Programs\GuardTrainer;
;   - a shortcut in the user's Start menu;
;   - the uninstaller into the user's list of installed programs (HKCU).
; "guard-trainer-setup.exe /S" installs and "uninstall.exe /S" removes it without a question.
; While the program is open neither touches a file: they ask the user to close it, or, when
; silent, end with exit code 2. (The uninstaller's own start copies it to a temporary folder and
; returns 0 at once; "uninstall.exe /S _?=FOLDER" runs it in place and returns its status.)
;
; packaging/windows/CMakeLists.txt runs makensis with these defines:
;   VERSION        the project version, as 1.2.3
;   EXE            the built guard-trainer.exe
;   ICON           the program icon (.ico)
;   OUTFILE        the installer to write
;   PUBLISHER      who publishes the program, for the list of installed programs
;   RUNNING_MUTEX  the name of the mutex the program holds while it runs
; and -INPUTCHARSET UTF8, the encoding of this file.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"

!ifndef VERSION | EXE | ICON | OUTFILE | PUBLISHER | RUNNING_MUTEX
  !error "makensis needs -DVERSION=, -DEXE=, -DICON=, -DOUTFILE=, -DPUBLISHER= and -DRUNNING_MUTEX="
!endif

!define PRODUCT_NAME "Тест на охранника 4, 5, 6 разряд"
; The name as NSIS's Russian sentences use it («Установка «…»», «Программа установит «…»»).
!define QUOTED_NAME "«${PRODUCT_NAME}»"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\GuardTrainer"
!define SHORTCUT "$SMPROGRAMS\${PRODUCT_NAME}.lnk"
; Exit codes with NSIS's meaning: cancelled by the user, stopped by the script.
!define EXIT_CANCELLED 1
!define EXIT_REFUSED 2
; The access right that OpenMutexW needs at least.
!define SYNCHRONIZE 0x00100000

Name "${QUOTED_NAME}"
OutFile "${OUTFILE}"
; Not the NSIS version under the pages.
BrandingText " "
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\GuardTrainer"
; An update goes where the first installation went.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=1049 "ProductName" "${PRODUCT_NAME}"
VIAddVersionKey /LANG=1049 "FileDescription" "Установка: ${PRODUCT_NAME}"
VIAddVersionKey /LANG=1049 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "LegalCopyright" "GPL-3.0-or-later"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
; NSIS's title names the program in a sentence too long for the two lines the page has.
!define MUI_FINISHPAGE_TITLE "Установка завершена"
!define MUI_FINISHPAGE_TEXT "Программа ${QUOTED_NAME} установлена на этот компьютер.$\r$\n$\r$\n\
  Нажмите «Готово», чтобы закрыть мастер установки."
!define MUI_FINISHPAGE_RUN "$INSTDIR\guard-trainer.exe"
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "Russian"

; While the program runs its file cannot be replaced or deleted: NSIS would stop at
; «Невозможно открыть файл для записи», or, silently, leave the old program or a half-removed
; one. So nothing starts until the program is closed. WORK: "установку" or "удаление".
!macro WAIT_UNTIL_PROGRAM_CLOSED WORK
  ${Do}
    System::Call 'kernel32::OpenMutexW(i ${SYNCHRONIZE}, i 0, w "${RUNNING_MUTEX}") p .r0'
    ${If} $0 P= 0
      ${Break}
    ${EndIf}
    System::Call 'kernel32::CloseHandle(p r0)'
    ${If} ${Silent}
      SetErrorLevel ${EXIT_REFUSED}
      Quit
    ${EndIf}
    ${IfNot} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
        "Программа ${QUOTED_NAME} открыта. Закройте её, чтобы продолжить ${WORK}, \
        и повторите попытку." IDRETRY`
      SetErrorLevel ${EXIT_CANCELLED}
      Quit
    ${EndIf}
  ${Loop}
!macroend

Function .onInit
  SetShellVarContext current
  !insertmacro WAIT_UNTIL_PROGRAM_CLOSED "установку"
FunctionEnd

Function un.onInit
  SetShellVarContext current
  !insertmacro WAIT_UNTIL_PROGRAM_CLOSED "удаление"
FunctionEnd

Section "Install"
  SetOutPath "$INSTDIR"
  File "/oname=guard-trainer.exe" "${EXE}"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortcut "${SHORTCUT}" "$INSTDIR\guard-trainer.exe" "" "$INSTDIR\guard-trainer.exe" 0

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT_NAME}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" '"$INSTDIR\guard-trainer.exe",0'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ; In KiB, as the list of installed programs shows it.
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

Section "Uninstall"
  Delete "${SHORTCUT}"
  Delete "$INSTDIR\guard-trainer.exe"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
