' The Application's start-up when it cannot install the component: creation still gives an
' object, after telling the user (the runner answers the message boxes and checks them).
' Argument 0: "nopowerpoint" (nothing running) or "noaddin" (the stand-in PowerPoint runs, but
' there is no add-in file beside the DLL).
Dim app, utils, situation
situation = WScript.Arguments(0)
Set app = CreateObject("ZeltaPj.Application")
Set utils = CreateObject("ZeltaPj.OtherUtils")

On Error Resume Next
If situation = "nopowerpoint" Then
  x = app.UILanguage("EN")
  CheckError "UILanguage without PowerPoint", 429, Null, "ActiveX component can't create object"
  utils.UpdateToolbar
  CheckError "UpdateToolbar without PowerPoint", 429, Null, "ActiveX component can't create object"
  app.Quit
  CheckError "Quit without PowerPoint", 429, Null, "ActiveX component can't create object"
Else
  ' The object that failed to install still switches the language of the running PowerPoint.
  Check "UILanguage after a failed start-up", app.UILanguage("EN"), True
  CheckError "... raises nothing", 0, "", ""
  utils.UpdateToolbar
  CheckError "UpdateToolbar", 0, "", ""
  ' Quit takes the menu out, then has no PowerPoint of its own to take an add-in from.
  app.Quit
  CheckError "Quit after a failed start-up", 91, Null, "Object variable or With block variable not set"
End If
On Error GoTo 0

Set utils = Nothing
Set app = Nothing
Finish "startup"
