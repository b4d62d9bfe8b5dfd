TabPage.SolutionName = "General"
TabPage.WorkbenchName = "Display"
TabPage.PriorityNb = "2"
TabPage.LongHelpId = "ShapesEdgesSettings.Help"
