' ZeltaPj.Application and ZeltaPj.OtherUtils through late binding, with the stand-in PowerPoint
' running in another process and an add-in file in Templates beside the DLL, so that creating
' the Application installs the component. That PowerPoint opens no presentation files.
' Argument 0: "stay" leaves the add-in and the menu in PowerPoint for the host's report, "quit"
' takes them out again with Quit. Argument 1: the folder that holds ZeltaPj.dll.
Dim shell, app, app2, utils, folder, missing
Set shell = CreateObject("WScript.Shell")
Const kOptions = "HKCU\Software\VB and VBA Program Settings\PPWindow\Options\"
Const kRefused = -2147188160
folder = WScript.Arguments(1)
missing = folder & "\no such deck.pptx"

Set app = CreateObject("ZeltaPj.Application")

' Only the exact codes are stored; the button and menu are rebuilt either way.
Check "UILanguage JP", app.UILanguage("JP"), True
Check "... stores language 3", shell.RegRead(kOptions & "Lang"), "3"
Check "UILanguage in small letters", app.UILanguage("jp"), False
Check "... stores nothing", shell.RegRead(kOptions & "Lang"), "3"
Check "UILanguage EN, member name in any case", app.uilanguage("EN"), True
Check "... stores language 0", shell.RegRead(kOptions & "Lang"), "0"

' A second object finds the add-in loaded and installs nothing, but still drives PowerPoint.
Set app2 = CreateObject("ZeltaPj.Application.1")
Check "the second object switches the language", app2.UILanguage("EN"), True
Set app2 = Nothing

' Places 2 and 1 for Slides and Slide Master: Slide Master first, then Slides.
app.TranslationSequence 2, 0, 1, 0, 0, 0, 0
Check "stored sequence: highest index", shell.RegRead(kOptions & "TS ItemCount"), "1"
Check "stored sequence: first section", shell.RegRead(kOptions & "TS Item 0"), "2"
Check "stored sequence: second section", shell.RegRead(kOptions & "TS Item 1"), "0"

' Another program changed the language: UpdateToolbar rebuilds in it.
Set utils = CreateObject("ZeltaPj.OtherUtils")
shell.RegWrite kOptions & "Lang", "3", "REG_SZ"
utils.UpdateToolbar
shell.RegWrite kOptions & "Lang", "0", "REG_SZ"
utils.UpdateToolbar

On Error Resume Next
app.ExtractText missing, True
CheckError "ExtractText of a missing file", 53, "Zelta", "File not found"
app.RemoveSourceSegments missing, True
CheckError "RemoveSourceSegments of a missing file", 53, "Zelta", "File not found"
x = app.PresentationStatistics(missing, "", False, True)
CheckError "PresentationStatistics of a missing file", 53, "Zelta", "File not found"
app.ExtractText
CheckError "ExtractText with no presentation active", kRefused, "Zelta", _
           "Application.ActivePresentation : Invalid request.  There is no active presentation."
' PowerPoint's own refusal comes through from the other process under the component's source.
app.ExtractText folder & "\ZeltaPj.dll", True
Check "a file PowerPoint cannot open (number)", Err.Number, kRefused
Check "... (source)", Err.Source, "Zelta"
Check "... (description)", InStr(Err.Description, "Presentations.Open : PowerPoint could not open the file "), 1
Err.Clear
app.BatchExtractText folder & "\no such job.ini"
CheckError "a job file that is not there is no error", 0, "", ""
app.TranslationSequence 1, 2
CheckError "TranslationSequence with two places", 449, Null, "Argument not optional"
app.Nope
CheckError "a member Application does not have", 438, Null, "Object doesn't support this property or method"
On Error GoTo 0

If WScript.Arguments(0) = "quit" Then app.Quit
Set utils = Nothing
Set app = Nothing
Finish "application"
