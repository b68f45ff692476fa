' The log switch in the per-user settings and the log file beside the DLL.
' Argument 0: the folder that holds ZeltaPj.dll.
Dim shell, files, folder, logPath, b
Set shell = CreateObject("WScript.Shell")
Set files = CreateObject("Scripting.FileSystemObject")
folder = WScript.Arguments(0)
logPath = folder & "\LogFile.txt"
Const kSwitch = "HKCU\Software\VB and VBA Program Settings\PPWindow\Log\Log"

If files.FileExists(logPath) Then files.DeleteFile logPath
shell.RegWrite kSwitch, "False", "REG_SZ"
Set b = CreateObject("ZeltaPj.clsInCommunicate")
Set b = Nothing
Check "no log file while logging is off", files.FileExists(logPath), False

shell.RegWrite kSwitch, "True", "REG_SZ"
Set stale = files.CreateTextFile(logPath, True)
stale.WriteLine "left from an earlier session"
stale.Close
Set b = CreateObject("ZeltaPj.clsInCommunicate")
Check "log file beside the DLL while logging is on", files.FileExists(logPath), True
Check "creation empties the log file", files.GetFile(logPath).Size, 0
Set b = Nothing

' A switch that is neither a Boolean word nor a number stops the creation. The class factory
' reports the type mismatch (the C++ client checks its HRESULT); Wine's CreateObject turns every
' failed creation into 429.
shell.RegWrite kSwitch, "maybe", "REG_SZ"
On Error Resume Next
Set b = CreateObject("ZeltaPj.clsInCommunicate")
CheckError "creation with an unreadable log switch", 429, Null, Null
On Error GoTo 0

' Wine's WshShell.RegDelete is a stub; switching logging off again leaves the prefix as found.
shell.RegWrite kSwitch, "False", "REG_SZ"
Finish "log"
