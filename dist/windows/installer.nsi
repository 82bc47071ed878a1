; The installer of Zumbra 3! for 64-bit Windows, made by make-packages.cmake with
;   makensis -INPUTCHARSET UTF8 -DVERSION=... -DFILES=files.nsh -DICON=... -DSIZE_KB=...
;            -DPUBLISHER=... -DOUTFILE=... installer.nsi
; It installs for the player who runs it, without administrator rights, into their own programs
; folder (%LOCALAPPDATA%\Programs\Zumbra 3); /AllUsers, run as administrator, installs into
; Program Files for everyone; /CurrentUser asks for the player's own install outright. /S installs
; without a word, /D=FOLDER (last on the line) elsewhere. It adds the Start menu's "Zumbra 3!" and
; the entry in "Apps & features". Its uninstaller takes away the files it put down, the shortcut and
; that entry, and nothing else: the players' records in %APPDATA%\zumbra3 stay.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true
ManifestSupportedOS Win10

!define GAME "Zumbra 3!"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zumbra3"

Name "${GAME}"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
BrandingText "${GAME} ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "${GAME}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "FileDescription" "${GAME} Setup"
VIAddVersionKey /LANG=0 "LegalCopyright" "${PUBLISHER}"

!define MULTIUSER_EXECUTIONLEVEL Standard
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_INSTDIR "Zumbra 3"
!define MULTIUSER_USE_PROGRAMFILES64
!include MultiUser.nsh
!include MUI2.nsh
!include FileFunc.nsh
!include "${FILES}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\zumbra3.exe"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The game speaks Russian; the installer speaks the player's language, Russian where Windows does.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Russian"

Var Mode
Var InstallDirFromCommandLine

Function .onInit
  ; /D= has set $INSTDIR by now, and the multi-user set-up would put its default over it.
  StrCpy $InstallDirFromCommandLine $INSTDIR
  !insertmacro MULTIUSER_INIT
  ${If} $InstallDirFromCommandLine != ""
    StrCpy $INSTDIR $InstallDirFromCommandLine
  ${EndIf}
FunctionEnd

Function un.onInit
  ; The uninstaller is started as the entry in "Apps & features" says: /AllUsers or /CurrentUser.
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "Zumbra 3!"
  !insertmacro ZUMBRA_INSTALL_FILES
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; Started from the menu, the game works in its own folder.
  SetOutPath "$INSTDIR"
  CreateShortcut "$SMPROGRAMS\${GAME}.lnk" "$INSTDIR\zumbra3.exe" "" "$INSTDIR\zumbra3.exe" 0

  StrCpy $Mode "/$MultiUser.InstallMode"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${GAME}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$\"$INSTDIR\zumbra3.exe$\",0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" "$\"$INSTDIR\uninstall.exe$\" $Mode"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" "$\"$INSTDIR\uninstall.exe$\" $Mode /S"
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\${GAME}.lnk"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  !insertmacro ZUMBRA_REMOVE_FILES
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
SectionEnd
