// The content library; scene builders are added beside this file.
