; The setup program: installs Kordela for the user who runs it, without administrator rights, into
; %LOCALAPPDATA%\Programs\Kordela, with a Start menu entry "Kordela" that starts the program in its data folder
; %APPDATA%\Kordela. The sample files go into the data folder where they are missing; a file already there is
; never replaced, and the uninstaller leaves the data folder as it is. /S installs (and uninstalls) silently.
;   makensis -DVERSION=1.0.0 -DPROGRAM=kordela.exe -DDATA=data -DOUTFILE=Kordela-1.0.0-setup.exe kordela.nsi
; A 64-bit setup for a 64-bit program; it also runs under a Wine without 32-bit support.
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel user
SetCompressor /SOLID lzma

!include "MUI2.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Kordela"

Name "Kordela"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Kordela"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Polish"

Function .onInit
  SetShellVarContext current
FunctionEnd

Function un.onInit
  SetShellVarContext current
FunctionEnd

Section
  SetOutPath "$INSTDIR"
  File "/oname=kordela.exe" "${PROGRAM}"
  WriteUninstaller "$INSTDIR\odinstaluj.exe"

  SetOutPath "$APPDATA\Kordela"
  SetOverwrite off
  File "${DATA}\LekTytul.Tbx"
  File "${DATA}\LekOpisTab.tbx"
  File "${DATA}\lista-przykladowa.txt"
  File "${DATA}\lista-przykladowa-utf8.txt"
  SetOverwrite on

  ; A shortcut's working folder is the output folder at the time it is made: the data folder.
  CreateShortCut "$SMPROGRAMS\Kordela.lnk" "$INSTDIR\kordela.exe"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Kordela"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\kordela.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\odinstaluj.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\odinstaluj.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Only what the setup put into the program's folder goes; the folder itself goes when nothing else is left in it.
Section "Uninstall"
  Delete "$SMPROGRAMS\Kordela.lnk"
  Delete "$INSTDIR\kordela.exe"
  Delete "$INSTDIR\odinstaluj.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
