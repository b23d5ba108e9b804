#!/usr/bin/env python3
"""Checks that every include of the sources points down the floors.

The floors, from the bottom: platform, foundation, chpp (the game-service
client), gui, the tabs (squad, history, matches, league, youth, club; a tab
may use another tab), connection (the download), shell. Tarsimo (companion)
stands on platform and foundation only. An include of a folder of a higher
floor is named with its file and line, and the check fails; there is no list
of exceptions.

Usage: pisos.py [src folder]
"""
import os
import re
import sys

PISOS = {
    "platform": 0,
    "foundation": 1,
    "chpp": 2,
    "gui": 3,
    "squad": 4, "history": 4, "matches": 4, "league": 4, "youth": 4, "club": 4,
    "connection": 5,
    "shell": 6,
}
# Folders a folder may include beyond the floor rule (none may go up).
PERMITIDOS = {"companion": {"platform", "foundation", "companion"}}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def permitido(origen, destino):
    if origen in PERMITIDOS:
        return destino in PERMITIDOS[origen]
    if origen not in PISOS or destino not in PISOS:
        return False
    return PISOS[destino] <= PISOS[origen]


def revisar(src):
    fallos = []
    for carpeta, _, archivos in os.walk(src):
        origen = os.path.relpath(carpeta, src).split(os.sep)[0]
        if origen == ".":
            continue
        for nombre in sorted(archivos):
            if not nombre.endswith((".h", ".cpp")):
                continue
            ruta = os.path.join(carpeta, nombre)
            with open(ruta, encoding="utf-8") as f:
                texto = f.read()
            for m in INCLUDE.finditer(texto):
                incluido = m.group(1)
                if "/" not in incluido:
                    continue  # a file of the same folder
                destino = incluido.split("/")[0]
                if not permitido(origen, destino):
                    linea = texto.count("\n", 0, m.start()) + 1
                    fallos.append(f"{os.path.relpath(ruta, src)}:{linea}: {origen} includes {incluido}")
    return fallos


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "src")
    fallos = revisar(src)
    for fallo in fallos:
        print(fallo)
    if fallos:
        print(f"{len(fallos)} include(s) point up the floors.")
        return 1
    print("Every include points down the floors.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
