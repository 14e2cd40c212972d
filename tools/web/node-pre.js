// Under node the game's shipped files (assets/, skirmora.conf) lie beside this script, as beside the
// desktop program.
Module['shippedDir'] = __dirname + '/';
