' The bridge object through late binding, with neither Lexaro nor PowerPoint running.
Dim b, b2
Set b = CreateObject("ZeltaPj.clsInCommunicate")
Check "error value after creating with no Lexaro", b.ErrorValue, 1
Check "member names regardless of case", b.errorvalue + b.ERRORVALUE, 2

' Every bridge object works on the one error value.
Set b2 = CreateObject("ZeltaPj.clsInCommunicate.1")
b.ErrorValue = 42
Check "second bridge sees the first's error value", b2.ErrorValue, 42
b2.ErrorValue = "7"
Check "a number in a string is stored as a number", b.ErrorValue, 7
' Destroying any bridge object resets the shared value for the others.
Set b2 = Nothing
Check "error value after another bridge went", b.ErrorValue, 0

On Error Resume Next
x = b.ShowForm
' The editor window loads first, and finds no Lexaro to talk to.
CheckError "ShowForm while Lexaro does not run", 429, Null, "ActiveX component can't create object"
b.ErrorValue = "abc"
CheckError "ErrorValue set to a word", 13, Null, "Type mismatch"
Check "a refused value leaves the error value", b.ErrorValue, 0
b.Nope
CheckError "a member the class does not have", 438, Null, "Object doesn't support this property or method"
x = b.ShowForm(1)
CheckError "an argument too many", 450, Null, "Wrong number of arguments or invalid property assignment"
Set b3 = CreateObject("ZeltaPj.NoSuchClass")
CheckError "a class nobody registered", 429, Null, Null
On Error GoTo 0

Set b = Nothing
Finish "bridge"
