#pragma once

namespace zorb {

class MainWindow;

// "Config": zorb.cfg in the editor over the chooser, the main controls and help put away.
void openConfigurationEditor(MainWindow& w);
// "Salva": the editor's text replaces zorb.cfg, which is loaded again.
void saveConfiguration(MainWindow& w);
// "Annulla": the editor closes and the file is not touched.
void cancelConfigurationEditing(MainWindow& w);

// Wires "Config"/"Salva" and the double click that prints the editor's text.
void connectConfigurationEditor(MainWindow& w);

} // namespace zorb
