TabPage.SolutionName = "General"
TabPage.WorkbenchName = "Display"
TabPage.PriorityNb = "4"
TabPage.LongHelpId = "NoxApfFilterSettingsEditor.Help"
