' Shared by the scripts of the Wine suite: Check records a failed comparison, Finish prints the
' marker the runner looks for (cscript exits 0 even when a script fails).
Dim failures
failures = 0

Sub Check(label, actual, expected)
  If CStr(actual) <> CStr(expected) Then
    WScript.Echo "FAIL " & label & ": got [" & actual & "], expected [" & expected & "]"
    failures = failures + 1
  End If
End Sub

' Runs nothing itself: the caller has just made a call under On Error Resume Next.
Sub CheckError(label, number, source, description)
  Check label & " (number)", Err.Number, number
  If Not IsNull(source) Then Check label & " (source)", Err.Source, source
  If Not IsNull(description) Then Check label & " (description)", Err.Description, description
  Err.Clear
End Sub

Sub Finish(name)
  If failures = 0 Then WScript.Echo "ZELTAPJ-WINE-OK " & name Else WScript.Echo failures & " failure(s) in " & name
End Sub
