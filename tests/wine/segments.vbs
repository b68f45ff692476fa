' The add-in's conversation with the bridge in the DLL, with PowerPoint and Lexaro's memory in
' another process: the editor window loads with the segment matcher hosted, takes a segment and
' gives the translation back; showing it is the window suite's (windows.sh).
Dim b, s, nc, nf, nt
Set b = CreateObject("ZeltaPj.clsInCommunicate")
Check "error value after creating with PowerPoint and a memory", b.ErrorValue, 0

b.SourceRTF = "{\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0\fs20 Paper jam in tray 2\par}"
Check "the source box holds the segment", b.SourceText, "Paper jam in tray 2" & vbCrLf
b.TargetRTF = "{\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0\fs20 Bourrage papier\par}"
Check "the target box holds the translation", b.TargetText, "Bourrage papier"
Check "the target's RTF names its font", InStr(b.TargetRTF, "Arial") > 0, True
b.SourceWAText = "Arial#10#10#0,0,0,0,0,#Hello"
Check "WA text as the component reads it out", b.SourceWAText, "Arial#10#10#0,0,0,0,0#Hello"
b.LockFormatting = True
b.LockFormatting = False
b.SetColour 3, &H0000FF
Check "a face every system has", b.IsFontAvailable("Tahoma"), True
Check "a face nobody has", b.IsFontAvailable("No Such Face 4711"), False

' The project's own segment matcher answers through the window: the empty memory knows nothing.
s = "Paper jam in tray 2"
nf = 0
Check "FindSegment in an empty memory", b.FindSegment(s, nc, nf, nt), False
Check "... no candidates", nc, 0
Check "... no score", nf, 0

Set b = Nothing
Finish "segments"
