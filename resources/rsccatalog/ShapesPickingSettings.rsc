TabPage.SolutionName = "Infrastructure"
TabPage.WorkbenchName = "Shapes"
