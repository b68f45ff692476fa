' The bridge object's creation against stand-ins served from another process, as the add-in
' meets the real programs. Argument 0: the error value the situation must leave.
Dim b, b2
Set b = CreateObject("ZeltaPj.clsInCommunicate")
Check "error value after creation", b.ErrorValue, WScript.Arguments(0)
' Two bridge objects share one error value; the last release ends the connection.
Set b2 = CreateObject("ZeltaPj.clsInCommunicate")
Check "the second bridge sees the same error value", b2.ErrorValue, b.ErrorValue
Set b2 = Nothing
Set b = Nothing
Finish "scenario"
