TabPage.SolutionName = "General"
TabPage.PriorityNb = "4"
TabPage.LongHelpId = "NoxGeneralPerfoSettingsEditor.Help"
