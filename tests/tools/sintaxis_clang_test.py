#!/usr/bin/env python3
"""Tests of tools/sintaxis_clang.py, the check that clang accepts the sources.

The check runs as its own program, over a small build of fixture sources
(tests/fixtures/clang/fuentes) whose compile commands each test writes, or
with a PATH that holds only the compilers a test lays out."""

import json
import os
import shutil
import stat
import subprocess
import sys
import tempfile
import textwrap
import unittest

AQUI = os.path.dirname(os.path.abspath(__file__))
RAIZ = os.path.abspath(os.path.join(AQUI, "..", ".."))
CHEQUEO = os.path.join(RAIZ, "tools", "sintaxis_clang.py")
FIXTURES = os.path.join(RAIZ, "tests", "fixtures", "clang")

sys.path.insert(0, os.path.join(RAIZ, "tools"))
import sintaxis_clang  # noqa: E402

CLANG, _ = sintaxis_clang.find_clang()
if CLANG and sintaxis_clang.clang_runs(CLANG):
    CLANG = None


def ejecutable(ruta, texto):
    with open(ruta, "w", encoding="utf-8") as f:
        f.write(texto)
    os.chmod(ruta, os.stat(ruta).st_mode | stat.S_IXUSR | stat.S_IXGRP | stat.S_IXOTH)


def chequeo(argumentos, path=None):
    entorno = dict(os.environ)
    if path is not None:
        entorno["PATH"] = path
    return subprocess.run([sys.executable, CHEQUEO] + argumentos, capture_output=True, text=True, env=entorno,
                          timeout=900)


class SinClangQueFuncione(unittest.TestCase):
    def setUp(self):
        self.carpeta = tempfile.mkdtemp(prefix="sintaxis-clang-test-")
        self.addCleanup(shutil.rmtree, self.carpeta)

    def test_sin_ningun_clang_no_comprueba_nada_y_lo_dice(self):
        for argumentos in (["--file", os.path.join(FIXTURES, "fuentes", "Uno.cpp")], [self.carpeta]):
            with self.subTest(argumentos=argumentos):
                r = chequeo(argumentos, path=self.carpeta)
                self.assertEqual(r.returncode, 77, r.stdout + r.stderr)
                self.assertIn("nothing checked", r.stdout)

    def test_un_clang_instalado_que_no_arranca_falla_con_la_causa(self):
        casos = {
            "a library it needs is missing": (
                "#!/bin/sh\necho 'clang++: error while loading shared libraries: libLLVM-14.so.1: "
                "cannot open shared object file' >&2\nexit 127\n",
                "libLLVM-14.so.1"),
            "the file is no program": ("\x7fELF but cut short\n", "Exec format error"),
        }
        for caso, (contenido, causa) in casos.items():
            with self.subTest(caso=caso):
                ejecutable(os.path.join(self.carpeta, "clang++"), contenido)
                r = chequeo(["--file", os.path.join(FIXTURES, "fuentes", "Uno.cpp")], path=self.carpeta)
                self.assertEqual(r.returncode, 2, r.stdout + r.stderr)
                self.assertIn("installed but does not run", r.stdout)
                self.assertIn(causa, r.stdout)


class OpcionesDeLaCompilacion(unittest.TestCase):
    def test_quita_la_cabecera_precompilada_de_la_compilacion(self):
        # The build's precompiled header, as g++ and clang take it, goes;
        # a header a target includes by hand on purpose stays.
        casos = {
            "g++": ("ccache /usr/bin/c++ -DQT_CORE_LIB -I/src -Winvalid-pch "
                    "-include /b/src/CMakeFiles/dornavel_core.dir/cmake_pch.hxx -std=c++20 -o a.o -c /src/a.cpp",
                    ["-DQT_CORE_LIB", "-I/src", "-std=c++20", "/src/a.cpp"]),
            "clang": ("/usr/bin/clang++ -I/src -Xclang -include-pch -Xclang "
                      "/b/CMakeFiles/x.dir/cmake_pch.hxx.pch -Xclang -include -Xclang "
                      "/b/CMakeFiles/x.dir/cmake_pch.hxx -std=c++20 -o a.o -c /src/a.cpp",
                      ["-I/src", "-std=c++20", "/src/a.cpp"]),
            "a header of its own": ("/usr/bin/c++ -include /src/Config.h -Werror -o a.o -c /src/a.cpp",
                                    ["-include", "/src/Config.h", "/src/a.cpp"]),
        }
        for caso, (orden, esperado) in casos.items():
            with self.subTest(caso=caso):
                self.assertEqual(sintaxis_clang.clang_arguments(orden), esperado)


@unittest.skipUnless(CLANG, "no clang++ that runs is installed")
class ConClang(unittest.TestCase):
    def setUp(self):
        self.carpeta = tempfile.mkdtemp(prefix="sintaxis-clang-test-")
        self.addCleanup(shutil.rmtree, self.carpeta)

    def test_encuentra_el_clang_de_version_mas_nueva(self):
        # Only versioned names on the PATH: the newest is taken; an older
        # one that would fail is left alone.
        os.symlink(CLANG, os.path.join(self.carpeta, "clang++-99"))
        ejecutable(os.path.join(self.carpeta, "clang++-9"), "#!/bin/sh\nexit 1\n")
        r = chequeo(["--file", os.path.join(FIXTURES, "fuentes", "Uno.cpp"), "--", "-std=c++20"],
                    path=self.carpeta)
        self.assertEqual(r.returncode, 0, r.stdout + r.stderr)
        self.assertIn("accepted by clang", r.stdout)
        r = chequeo(["--file", os.path.join(FIXTURES, "fuentes", "Estrecha.cpp"), "--", "-std=c++20"],
                    path=self.carpeta)
        self.assertEqual(r.returncode, 1, r.stdout + r.stderr)
        self.assertIn("rejected by clang", r.stdout)

    def test_nombra_la_fuente_rechazada_y_respeta_sus_trabajos(self):
        # A clang that notes when each run starts and ends (appending to one
        # file), so the test sees how many ran at once.
        registro = os.path.join(self.carpeta, "registro")
        envoltorio = os.path.join(self.carpeta, "clang++")
        ejecutable(envoltorio, textwrap.dedent("""\
            #!%s
            import os, subprocess, sys, time
            def nota(texto):
                with open(%r, "a") as f:
                    f.write(texto + "\\n")
            nota("+ " + " ".join(sys.argv[1:]))
            time.sleep(0.3)
            codigo = subprocess.call([%r] + sys.argv[1:])
            nota("-")
            sys.exit(codigo)
            """ % (sys.executable, registro, CLANG)))
        compilacion = os.path.join(self.carpeta, "build")
        os.mkdir(compilacion)
        fuentes = ["Uno.cpp", "Estrecha.cpp", "Dos.cpp"]
        with open(os.path.join(compilacion, "compile_commands.json"), "w", encoding="utf-8") as f:
            json.dump([{"directory": compilacion, "file": os.path.join(FIXTURES, "fuentes", fuente),
                        "command": "/usr/bin/c++ -I%s -Wall -Werror -std=c++20 -o %s.o -c %s" % (
                            os.path.join(FIXTURES, "fuentes"), fuente, os.path.join(FIXTURES, "fuentes", fuente))}
                       for fuente in fuentes], f)
        # --jobs after the build folder, where it once went unread.
        r = chequeo([compilacion, "--source-root", FIXTURES, "--folders", "fuentes", "--clang", envoltorio,
                     "--jobs", "1"])
        self.assertEqual(r.returncode, 1, r.stdout + r.stderr)
        self.assertIn("rejected by clang: fuentes/Estrecha.cpp", r.stdout)
        self.assertIn("cannot be narrowed", r.stdout)
        self.assertNotIn("rejected by clang: fuentes/Uno.cpp", r.stdout)
        self.assertNotIn("rejected by clang: fuentes/Dos.cpp", r.stdout)
        self.assertIn("clang accepted 2 sources and rejected 1.", r.stdout)

        with open(registro, encoding="utf-8") as f:
            notas = f.read().splitlines()
        a_la_vez = mayor = 0
        for nota in notas:
            a_la_vez += 1 if nota.startswith("+") else -1
            mayor = max(mayor, a_la_vez)
        self.assertEqual(mayor, 1, "\n".join(notas))
        # The three sources went through one precompiled header, made from
        # the library headers that they and Nombres.h include.
        revisiones = [n for n in notas if "-fsyntax-only" in n]
        self.assertEqual(len(revisiones), 3, "\n".join(notas))
        self.assertTrue(all("-include-pch" in n for n in revisiones), "\n".join(revisiones))

    def test_rechaza_la_fuente_que_solo_compila_con_la_cabecera_precompilada(self):
        # The build's precompiled header brings <vector>; SinInclude.cpp uses
        # it without including it, and is checked without that header.
        compilacion = os.path.join(self.carpeta, "build")
        os.mkdir(compilacion)
        cabecera = os.path.join(compilacion, "cmake_pch.hxx")
        with open(cabecera, "w", encoding="utf-8") as f:
            f.write("#include <vector>\n")
        fuentes = ["SinInclude.cpp", "ConInclude.cpp"]
        with open(os.path.join(compilacion, "compile_commands.json"), "w", encoding="utf-8") as f:
            json.dump([{"directory": compilacion, "file": os.path.join(FIXTURES, "pch", fuente),
                        "command": "/usr/bin/c++ -Wall -Winvalid-pch -include %s -std=c++20 -o %s.o -c %s" % (
                            cabecera, fuente, os.path.join(FIXTURES, "pch", fuente))}
                       for fuente in fuentes], f)
        r = chequeo([compilacion, "--source-root", FIXTURES, "--folders", "pch", "--clang", CLANG])
        self.assertEqual(r.returncode, 1, r.stdout + r.stderr)
        self.assertIn("rejected by clang: pch/SinInclude.cpp", r.stdout)
        self.assertIn("clang accepted 1 sources and rejected 1.", r.stdout)


if __name__ == "__main__":
    unittest.main(verbosity=2)
