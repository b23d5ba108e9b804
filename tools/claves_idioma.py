#!/usr/bin/env python3
"""Lists every language-file key the program reads, found in its sources.

Usage: claves_idioma.py SRC_FOLDER

Prints one "Section<TAB>Key" line per key, sorted, and one
"?<TAB>file:line<TAB>expression" line for each read whose key it cannot work
out, so such a read is never silently left out of the check.

Texts are read with TextoIdioma(section, key, default) and with the helpers
built on it. The scanner understands:
  - keys and sections written as literals (bare, QStringLiteral, QLatin1String,
    QString::fromLatin1/fromUtf8) or as constants of the same file or a header;
  - helpers that pass one of their parameters on as the key or the section
    (functions and lambdas, helpers of helpers), called anywhere in their file,
    or anywhere when a header declares them;
  - keys taken from an array of texts, or from a field of a table of rows
    ("for (const Row& r : kRows) ... r.clave", "kRows[i].clave");
  - rows that name a language section and a key, read through one row
    variable: {"Team", "LabelPlayers", "Players"} ... TextoIdioma(r[0], r[1], r[2]);
  - numbered keys: "Skill%1".arg(n), QStringLiteral("Skill") + QString::number(n),
    a prefix handed to a helper that appends a code, and
    TextoIdiomaNumero(text, "Skill", first, last). Their codes come from the
    table CODIGOS below (or from the literal range of TextoIdiomaNumero).
"""
import os
import re
import sys

# The language sections the program reads.
SECCIONES = {
    "General", "Main", "Options", "Connection", "Team", "Matches", "Events", "League", "Youth",
    "NewYouthful", "Training", "Economy", "Arena", "NationalTeam", "Transfers", "Tools", "Info",
    "DateToSeasonDialog",
}


def _rango(a, b):
    return [str(i) for i in range(a, b + 1)]


# The codes of each numbered family of keys: (section, prefix) -> codes.
CODIGOS = {
    ("General", "Skill"): _rango(0, 20),
    ("General", "SubSkill"): _rango(1, 4),
    ("General", "AbbrSkill"): _rango(1, 20),
    ("General", "Speciality"): _rango(1, 6),
    ("General", "AbbrSpeciality"): _rango(1, 6),
    ("General", "TrainerType"): _rango(0, 2),
    ("General", "Tactic"): _rango(0, 4) + ["7", "8"],
    ("General", "Behaviour"): _rango(0, 7),
    ("General", "MatchType"): _rango(1, 5) + _rango(7, 12) + ["50", "51"] + _rango(100, 106),
    ("General", "TrainingType"): _rango(0, 12) + ["710"],
    ("General", "Popularity"): _rango(0, 11),
    ("General", "PopularitySponsors"): _rango(0, 9),
    ("General", "FansExpectationsSeason"): _rango(0, 7),
    ("General", "FansExpectationsMatch"): _rango(0, 10),
    ("General", "AbbrTactic"): _rango(0, 4) + ["7", "8"],
    ("General", "Attitude"): ["-1", "0", "1"],
    ("General", "MatchWeek"): ["1", "2", "3", "11", "12", "13"],
    ("General", "SelfConfidence"): _rango(0, 9),
    ("General", "Morale"): _rango(0, 10),
    ("General", "Agreeability"): _rango(0, 5),
    ("General", "Aggressiveness"): _rango(0, 5),
    ("General", "Honesty"): _rango(0, 5),
    ("Youth", "Role"): _rango(0, 5),
    ("Transfers", "Role"): _rango(1, 9),
    ("Transfers", "StringGrid1"): _rango(0, 4) + _rango(6, 22),
    ("Youth", "StringGrid1"): _rango(0, 22),
    ("Youth", "StringGrid2"): _rango(0, 7),
    ("Youth", "StringGrid3"): _rango(0, 2),
    ("Youth", "StringGrid4"): _rango(0, 1),
    ("Youth", "StringGridEx"): _rango(0, 14),
    ("Arena", "StringGrid1"): _rango(0, 11),
    ("Economy", "ChartSeries"): _rango(1, 4),
    ("Team", "StringGrid"): _rango(0, 13) + _rango(15, 46),
}

ENVOLTURAS = r"(?:QStringLiteral|QLatin1String|QLatin1StringView|QString::fromLatin1|QString::fromUtf8|QString|QStringView|u8|L)"
LITERAL = r'"((?:[^"\\\n]|\\.)*)"'
PALABRAS_CLAVE = {"if", "for", "while", "switch", "catch", "return", "sizeof", "decltype", "static_cast",
                  "reinterpret_cast", "const_cast", "Q_ASSERT", "defined"}


def sin_comentarios(texto):
    """The text with comments blanked (line breaks kept), literals untouched."""
    salida = []
    i, n = 0, len(texto)
    while i < n:
        c = texto[i]
        if c == '"' or c == "'":
            j = i + 1
            while j < n and texto[j] != c and texto[j] != "\n":
                j += 2 if texto[j] == "\\" else 1
            salida.append(texto[i:j + 1])
            i = j + 1
        elif texto.startswith("//", i):
            j = texto.find("\n", i)
            j = n if j < 0 else j
            i = j
        elif texto.startswith("/*", i):
            j = texto.find("*/", i + 2)
            j = n if j < 0 else j + 2
            salida.append("\n" * texto.count("\n", i, j))
            i = j
        else:
            salida.append(c)
            i += 1
    return "".join(salida)


def cierre(texto, inicio, abre="(", cierra=")"):
    """Index of the bracket closing the one at `inicio` (literals skipped)."""
    nivel = 0
    i = inicio
    while i < len(texto):
        c = texto[i]
        if c == '"':
            i += 1
            while i < len(texto) and texto[i] != '"':
                i += 2 if texto[i] == "\\" else 1
        elif c == abre:
            nivel += 1
        elif c == cierra:
            nivel -= 1
            if nivel == 0:
                return i
        i += 1
    return -1


def partir(argumentos):
    """Splits an argument list at its top-level commas."""
    partes, nivel, actual, i = [], 0, [], 0
    while i < len(argumentos):
        c = argumentos[i]
        if c == '"':
            j = i + 1
            while j < len(argumentos) and argumentos[j] != '"':
                j += 2 if argumentos[j] == "\\" else 1
            actual.append(argumentos[i:j + 1])
            i = j + 1
            continue
        if c in "([{<":
            nivel += 1
        elif c in ")]}>":
            nivel -= 1
        if c == "," and nivel == 0:
            partes.append("".join(actual).strip())
            actual = []
        else:
            actual.append(c)
        i += 1
    if "".join(actual).strip():
        partes.append("".join(actual).strip())
    return partes


def desenvolver(expr):
    """The expression without the string wrappers around it."""
    expr = expr.strip()
    while True:
        m = re.fullmatch(ENVOLTURAS + r"\s*\((.*)\)", expr, re.S)
        if not m or cierre(expr, expr.index("(")) != len(expr) - 1:
            return expr
        expr = m.group(1).strip()


def nombre_parametro(declaracion):
    declaracion = declaracion.split("=")[0].strip()
    m = re.search(r"(\w+)\s*(?:\[\])?$", declaracion)
    return m.group(1) if m else ""


def apertura(texto, fin):
    """Index of the bracket opening the one closing at `fin` (no literals inside)."""
    nivel = 0
    for i in range(fin, -1, -1):
        if texto[i] == ")":
            nivel += 1
        elif texto[i] == "(":
            nivel -= 1
            if nivel == 0:
                return i
    return -1


def definiciones(texto):
    """(name, parameter list, body start, body end, class) of the functions and lambdas."""
    for m in re.finditer(r"\)\s*(?:const\s*)?(?:noexcept\s*)?(?:->\s*[\w:]+\s*)?\{", texto):
        cierra = m.start()
        abre = apertura(texto, cierra)
        if abre < 0:
            continue
        antes = texto[max(0, abre - 300):abre]
        n = re.search(r"(?:\bauto\s+(\w+)\s*=\s*\[[^\]]*\]|\b(?:(\w+)::)?(\w+))\s*$", antes)
        if not n:
            continue
        fin = cierre(texto, m.end() - 1, "{", "}")
        yield n.group(1) or n.group(3), texto[abre + 1:cierra], m.end() - 1, fin, n.group(2)


class Fuente:
    def __init__(self, ruta, texto):
        self.ruta = ruta
        self.texto = sin_comentarios(texto)
        self.constantes = {}
        self.listas = {}  # array name -> its literals
        self.tablas = {}  # table name -> (element type text, initializer text)
        self.estructuras = {}  # structure name -> (fields, text)
        self.definiciones = None  # (name, parameters, body start, body end), worked out once
        for m in re.finditer(r"\b(\w+)\s*(?:\[\])?\s*(?:=\s*|\(|\{)\s*" + ENVOLTURAS + r"?\s*\(?\s*" + LITERAL
                             + r"\s*\)?\s*[)}]?\s*[;,]", self.texto):
            self.constantes.setdefault(m.group(1), m.group(2))
        for m in re.finditer(r"([\w:<>,*\s]+?)\b(\w+)\s*(?:\[\s*\w*\s*\])*\s*=\s*\{", self.texto):
            fin = cierre(self.texto, m.end() - 1, "{", "}")
            if fin < 0:
                continue
            cuerpo = self.texto[m.end():fin]
            self.tablas[m.group(2)] = (m.group(1), cuerpo)
            if "{" not in cuerpo:
                literales = re.findall(LITERAL, cuerpo)
                if literales and len(literales) == len(partir(cuerpo)):
                    self.listas[m.group(2)] = literales

    def linea(self, pos):
        return self.texto.count("\n", 0, pos) + 1


class Escaner:
    def __init__(self, carpeta):
        self.fuentes = []
        for raiz, _, archivos in os.walk(carpeta):
            for nombre in sorted(archivos):
                if nombre.endswith((".cpp", ".h")):
                    ruta = os.path.join(raiz, nombre)
                    with open(ruta, encoding="utf-8", errors="replace") as f:
                        self.fuentes.append(Fuente(os.path.relpath(ruta, os.path.dirname(carpeta)), f.read()))
        self.fuentes.sort(key=lambda f: f.ruta)
        self.globales = {}
        self.estructuras = {}
        self.textos_estructuras = {}
        for f in self.fuentes:
            if f.ruta.endswith(".h"):
                for k, v in f.constantes.items():
                    self.globales.setdefault(k, v)
            for m in re.finditer(r"\bstruct\s+(\w+)\s*(?:final\s*)?\{", f.texto):
                fin = cierre(f.texto, m.end() - 1, "{", "}")
                campos = [nombre_parametro(d) for d in f.texto[m.end():fin].split(";")
                          if d.strip() and "(" not in d]
                campos = [c for c in campos if c]
                # A structure of the same file wins over one of another file with the same name.
                f.estructuras[m.group(1)] = (campos, f.texto[m.end():fin])
                self.estructuras.setdefault(m.group(1), campos)
                self.textos_estructuras.setdefault(m.group(1), f.texto[m.end():fin])
        # Readers: name -> (file or None for everywhere, section, key, default), where
        # section is ("lit", text) or ("par", index), key is ("par", index) or
        # ("prefijo", index), default is an index or None.
        self.lectores = {("TextoIdioma", None): (("par", 0), ("par", 1), 2)}
        self.claves = set()
        self.familias = set()  # numbered keys whose codes this scanner does not know
        self.dudas = []
        self._cuerpo_actual = []

    def constante(self, fuente, nombre):
        return fuente.constantes.get(nombre, self.globales.get(nombre))

    def texto(self, fuente, expr):
        """The literal an expression stands for, or None."""
        expr = desenvolver(expr)
        m = re.fullmatch(LITERAL, expr)
        if m:
            return m.group(1)
        if re.fullmatch(r"\w+", expr):
            return self.constante(fuente, expr)
        return None

    def llamadas(self, fuente, nombre):
        antes_de_nombre = r"(?:\.|->)" if nombre == "ReadString" else r"(?<![\w.>:])(?:::)?"
        for m in re.finditer(antes_de_nombre + nombre + r"\s*\(", fuente.texto):
            inicio = m.end() - 1
            fin = cierre(fuente.texto, inicio)
            if fin < 0:
                continue
            antes = fuente.texto[:m.start()].rstrip()
            despues = fuente.texto[fin + 1:].lstrip()
            if re.search(r"\b(?:QString|auto|void|bool|int)\s*$", antes) or despues.startswith(("{", "const")):
                continue  # a definition or a declaration
            args = partir(fuente.texto[inicio + 1:fin])
            if args and all(re.fullmatch(r"(?:const\s+)?[\w:<>]+\s*[&*]*\s+\w+(?:\s*=.*)?", a, re.S) for a in args):
                continue
            yield m.start(), partir(fuente.texto[inicio + 1:fin])

    def filas(self, fuente, tabla, campo):
        """The texts of a field of a table's rows."""
        if tabla in fuente.listas:
            return fuente.listas[tabla]
        valores = self.columna_tabla(fuente, tabla, None, campo)
        return [v for v in valores if v is not None] if valores else None

    def columna_tabla(self, fuente, tabla, tipo, campo):
        """One field of every row of a table (None where not a key), or None."""
        propias = {n: v[0] for n, v in fuente.estructuras.items()}
        estructuras = dict(self.estructuras, **propias)
        textos = dict(self.textos_estructuras, **{n: v[1] for n, v in fuente.estructuras.items()})
        if tabla in fuente.tablas:
            candidatas = [fuente.tablas[tabla]]
        elif tipo:
            contenedores = [n for n, t in textos.items() if re.search(r"\b" + tipo + r"\b", t)]
            candidatas = [t for t in fuente.tablas.values()
                          if any(re.search(r"\b" + n + r"\b", t[0]) for n in [tipo] + contenedores)]
        else:
            return None
        valores = []
        for tipo_tabla, cuerpo in candidatas:
            if isinstance(campo, int):
                indice, cuenta = campo, None
            else:
                estructura = tipo if tipo in estructuras else next(
                    (n for n in estructuras if re.search(r"\b" + n + r"\b", tipo_tabla)
                     and campo in estructuras[n]), None)
                if estructura is None or campo not in estructuras[estructura]:
                    continue
                indice, cuenta = estructuras[estructura].index(campo), len(estructuras[estructura])
            for fila in re.findall(r"\{([^{}]*)\}", cuerpo):
                partes = partir(fila)
                if (cuenta is None and len(partes) > indice) or len(partes) == cuenta:
                    valor = self.texto(fuente, partes[indice])
                    valores.append(valor if valor is not None and re.fullmatch(r"[A-Za-z_][\w-]*", valor) else None)
        return valores or None

    def origen(self, fuente, variable, pos):
        """(table, row type, place in a structured binding) a loop, reference or
        parameter variable comes from, before `pos`."""
        previo = fuente.texto[max(0, pos - 20000):pos]
        patrones = [
            (r"for\s*\(\s*(?:const\s+)?([\w:]+)\s*[&*]?\s*\b" + variable + r"\s*:\s*([\w.]+)", 2, 1),
            (r"for\s*\(\s*(?:const\s+)?auto\s*&?\s*\[([^\]]*\b" + variable + r"\b[^\]]*)\]\s*:\s*(\w+)", 2, None),
            (r"(?:const\s+)?([\w:]+)\s*[&*]\s*" + variable + r"\s*=\s*(\w*)", 2, 1),
            (r"(?:const\s+)?([\w:]+)\s*[&*]\s*" + variable + r"\s*[,)]", None, 1),
        ]
        mejores = []
        for patron, g_tabla, g_tipo in patrones:
            for m in re.finditer(patron, previo):
                tipo = m.group(g_tipo) if g_tipo else None
                indice = None
                if g_tipo is None:
                    nombres = [n.strip() for n in m.group(1).split(",")]
                    indice = nombres.index(variable) if variable in nombres else None
                mejores.append((m.start(), m.group(g_tabla) if g_tabla else None,
                                None if tipo in ("auto", "char") else tipo, indice))
        if not mejores:
            return None, None, None
        return max(mejores, key=lambda t: t[0])[1:]

    def tabla_de(self, fuente, variable, pos):
        return self.origen(fuente, variable, pos)[0]

    def columna(self, fuente, expr, pos):
        """The values of a row field an expression reads, one per row, or None."""
        expr = desenvolver(expr)
        m = re.fullmatch(r"(\w+)\s*\[[^\]]*\]\.(\w+)", expr)
        if m:
            return self.columna_tabla(fuente, m.group(1), None, m.group(2))
        m = re.fullmatch(r"(\w+)\s*\[[^\]]*\]\s*\[\s*(\d+)\s*\]", expr)
        if m and m.group(1) in fuente.tablas:
            return self.columna_tabla(fuente, m.group(1), None, int(m.group(2)))
        m = re.fullmatch(r"(\w+)(?:\.|->)(\w+)", expr)
        if m:
            variable, campo = m.group(1), m.group(2)
        elif re.fullmatch(r"\w+", expr):
            tabla, _, indice = self.origen(fuente, expr, pos)
            if tabla and indice is not None:
                return self.columna_tabla(fuente, tabla, None, indice)
            for clase in self.clases_alrededor(fuente, pos):
                campos = fuente.estructuras[clase][0] if clase in fuente.estructuras else self.estructuras.get(clase, [])
                if expr in campos:
                    return self.columna_tabla(fuente, None, clase, expr)
            return None
        else:
            m = re.fullmatch(r"(\w+)(?:\s*\[[^\]]*\])?\s*\[\s*(\d+)\s*\]", expr)
            if not m or m.group(1) in fuente.listas:
                return None
            variable, campo = m.group(1), int(m.group(2))
        tabla, tipo, _ = self.origen(fuente, variable, pos)
        return self.columna_tabla(fuente, tabla, tipo, campo)

    def claves_de(self, fuente, expr, pos):
        """(keys, prefix) an expression of a key stands for; None when unknown."""
        expr = desenvolver(expr)
        valor = self.texto(fuente, expr)
        if valor is not None:
            return [valor], None
        m = re.fullmatch(r"[^?\"]+\?\s*(.+?)\s*:\s*(.+)", expr, re.S)
        if m:
            a, b = self.texto(fuente, m.group(1)), self.texto(fuente, m.group(2))
            if a is not None and b is not None:
                return [a, b], None
        m = re.fullmatch(ENVOLTURAS + r"?\s*\(?\s*" + LITERAL + r"\s*\)?\s*\.arg\(.*\)", expr, re.S)
        if m and m.group(1).endswith("%1"):
            return None, m.group(1)[:-2]
        partes = [p.strip() for p in re.split(r"\+(?![^()]*\))", expr)]
        if len(partes) > 1:
            prefijo = self.texto(fuente, partes[0])
            if prefijo is not None:
                return None, prefijo
            return None
        m = re.fullmatch(r"(\w+)\s*\[[^\]]*\]", expr)
        if m and m.group(1) in fuente.listas:
            return fuente.listas[m.group(1)], None
        valores = self.columna(fuente, expr, pos)
        if valores is not None:
            textos = [v for v in valores if v is not None]
            return (textos, None) if textos else None
        if re.fullmatch(r"\w+", expr):
            tabla = self.tabla_de(fuente, expr, pos)
            if tabla and tabla in fuente.listas:
                return fuente.listas[tabla], None
        return None

    def ambito(self, fuente, nombre, cuantos):
        """None when a header declares the helper for every file, else its own file."""
        for otra in self.fuentes:
            if not otra.ruta.endswith(".h"):
                continue
            for m in re.finditer(r"\bQString\s+" + nombre + r"\s*\(([^;{]*)\)\s*;", otra.texto):
                if len(partir(m.group(1))) == cuantos:
                    return None
        return fuente.ruta

    def buscar_envolturas(self):
        """Adds the helpers that hand a parameter on to a reader, until none is new."""
        nuevo = True
        while nuevo:
            nuevo = False
            for fuente in self.fuentes:
                if fuente.definiciones is None:
                    fuente.definiciones = list(definiciones(fuente.texto))
                for nombre, lista, abre, fin, _ in fuente.definiciones:
                    if nombre in PALABRAS_CLAVE or (nombre, fuente.ruta) in self.lectores or (nombre, None) in self.lectores:
                        continue
                    if nombre == "ReadString":
                        continue
                    parametros = [nombre_parametro(p) for p in partir(lista)]
                    if not parametros or not all(parametros):
                        continue
                    cuerpo = Fuente(fuente.ruta, "")
                    cuerpo.texto = fuente.texto[abre + 1:fin]
                    self._cuerpo_actual = [cuerpo.texto]
                    cuerpo.constantes = fuente.constantes
                    hallado = False
                    for (lector, archivo), (seccion, clave, defecto) in list(self.lectores.items()):
                        if archivo not in (None, fuente.ruta) or hallado or lector == "ReadString":
                            continue
                        for _, args in self.llamadas(cuerpo, lector):
                            forma = self.forma(fuente, parametros, args, seccion, clave, defecto)
                            if forma:
                                self.lectores[(nombre, self.ambito(fuente, nombre, len(parametros)))] = forma
                                nuevo = hallado = True
                                break

    def forma(self, fuente, parametros, args, seccion, clave, defecto):
        """How a helper's parameters reach a reader call, or None."""
        def parametro(expr):
            expr = desenvolver(expr)
            return parametros.index(expr) if expr in parametros else None

        if clave[1] >= len(args):
            return None
        expr_clave = desenvolver(args[clave[1]])
        trozos = [desenvolver(t) for t in re.split(r"\+(?![^()]*\))", expr_clave)]
        if clave[0] == "par" and parametro(expr_clave) is not None:
            nueva_clave = ("par", parametro(expr_clave))
        elif clave[0] == "par" and len(trozos) > 1 and parametro(trozos[0]) is not None:
            nueva_clave = ("prefijo", parametro(trozos[0]))
        elif clave[0] == "prefijo" and parametro(expr_clave) is not None:
            nueva_clave = ("prefijo", parametro(expr_clave))
        elif clave[0] == "par" and re.fullmatch(r"\w+(?:\.\w+)?", expr_clave) and self.forma_tabla(parametros, expr_clave):
            nueva_clave = self.forma_tabla(parametros, expr_clave)
        else:
            return None
        if seccion[0] == "lit":
            nueva_seccion = seccion
        else:
            if seccion[1] >= len(args):
                return None
            literal = self.texto(fuente, args[seccion[1]])
            if parametro(args[seccion[1]]) is not None:
                nueva_seccion = ("par", parametro(args[seccion[1]]))
            elif literal is not None:
                nueva_seccion = ("lit", literal)
            else:
                return None
        nuevo_defecto = None
        if defecto is not None and defecto < len(args):
            nuevo_defecto = parametro(args[defecto])
        return nueva_seccion, nueva_clave, nuevo_defecto

    def forma_tabla(self, parametros, expr):
        """("tabla", parameter, field) when a key is a field of rows handed in as a parameter."""
        variable, campo = expr.split(".") if "." in expr else (expr, "")
        for lista in self._cuerpo_actual:
            m = re.search(r"for\s*\([^:;]*\b" + variable + r"\s*:\s*(\w+)\s*\)", lista)
            if m and m.group(1) in parametros:
                return ("tabla", parametros.index(m.group(1)), campo)
        return None

    def anadir_familia(self, fuente, pos, seccion, prefijo, codigos=None):
        codigos = codigos if codigos is not None else CODIGOS.get((seccion, prefijo))
        if codigos is None:
            self.familias.add((seccion, prefijo))
            return
        for codigo in codigos:
            self.claves.add((seccion, prefijo + codigo))

    def escanear(self):
        self.buscar_envolturas()
        for fuente in self.fuentes:
            for (lector, archivo), (seccion, clave, _) in self.lectores.items():
                if archivo not in (None, fuente.ruta):
                    continue
                if archivo is None and (lector, fuente.ruta) in self.lectores:
                    continue  # a helper of the file hides one of the same name
                for pos, args in self.llamadas(fuente, lector):
                    if clave[1] >= len(args) or (seccion[0] == "par" and seccion[1] >= len(args)):
                        continue
                    if lector == "ReadString":
                        # An ini object's read: a language text when its section is a language section.
                        if self.texto(fuente, args[0]) in SECCIONES:
                            self.leer(fuente, lector, pos, args, seccion, clave)
                        continue
                    if self.pasa_parametros(fuente, pos, args, seccion, clave):
                        continue  # a helper handing its parameters on: its callers are read
                    if not self.leer(fuente, lector, pos, args, seccion, clave):
                        self.dudas.append((fuente.ruta, fuente.linea(pos), ", ".join(args)))

    def pasa_parametros(self, fuente, pos, args, seccion, clave):
        for lista in self.parametros_alrededor(fuente, pos):
            parametros = [nombre_parametro(p) for p in partir(lista)]
            self._cuerpo_actual = [fuente.texto[:pos]]
            if all(parametros) and self.forma(fuente, parametros, args, seccion, clave, None):
                return True
        return False

    def leer(self, fuente, lector, pos, args, seccion, clave):
        """Adds the keys one reader call reads; False when they cannot be told."""
        if clave[0] == "tabla":
            argumento = desenvolver(args[clave[1]])
            if argumento.startswith("{"):
                filas = [self.texto(fuente, p) for p in partir(argumento.strip("{}"))]
                filas = [f for f in filas if f is not None]
            else:
                filas = self.filas(fuente, argumento, clave[2])
            nombre_seccion = seccion[1] if seccion[0] == "lit" else self.texto(fuente, args[seccion[1]])
            if not filas or nombre_seccion is None:
                # Rows built at run time (the keys of a translation step, say):
                # their keys are read where they are named.
                return clave[2] == ""
            for c in filas:
                self.claves.add((nombre_seccion, c))
            return True
        if seccion[0] == "lit":
            secciones = None
            nombre_seccion = seccion[1]
        else:
            nombre_seccion = self.texto(fuente, args[seccion[1]])
            secciones = None if nombre_seccion is not None else self.columna(fuente, args[seccion[1]], pos)
            if nombre_seccion is None and secciones is None:
                return False
        if secciones is not None:
            claves = self.columna(fuente, args[clave[1]], pos)
            if claves is None or len(claves) != len(secciones):
                return False
            for s, c in zip(secciones, claves):
                if s is not None and c is not None:
                    self.claves.add((s, c))
            return True
        resultado = self.claves_de(fuente, args[clave[1]], pos)
        if resultado is None:
            return False
        claves, prefijo = resultado
        if clave[0] == "prefijo":
            prefijo, claves = (claves[0] if claves and len(claves) == 1 else prefijo), None
            if prefijo is None:
                return False
        if prefijo is not None:
            if lector == "TextoIdiomaNumero" and len(args) >= 4 and all(
                    re.fullmatch(r"\d+", a.strip()) for a in args[2:4]):
                self.anadir_familia(fuente, pos, nombre_seccion, prefijo, _rango(int(args[2]), int(args[3])))
            else:
                self.anadir_familia(fuente, pos, nombre_seccion, prefijo)
        for c in claves or []:
            self.claves.add((nombre_seccion, c))
        return True

    def parametros_alrededor(self, fuente, pos):
        """Parameter lists of the functions or lambdas that enclose `pos`."""
        if fuente.definiciones is None:
            fuente.definiciones = list(definiciones(fuente.texto))
        return [lista for _, lista, abre, fin, _ in fuente.definiciones if abre < pos < fin]

    def clases_alrededor(self, fuente, pos):
        """The classes whose member functions enclose `pos`."""
        if fuente.definiciones is None:
            fuente.definiciones = list(definiciones(fuente.texto))
        return [clase for _, _, abre, fin, clase in fuente.definiciones if clase and abre < pos < fin]


def main():
    if len(sys.argv) != 2:
        sys.stderr.write(__doc__)
        return 2
    escaner = Escaner(os.path.abspath(sys.argv[1]))
    escaner.lectores[("ReadString", None)] = (("par", 0), ("par", 1), 2)
    escaner.lectores[("TextoIdiomaNumero", None)] = (("lit", "General"), ("prefijo", 1), None)
    escaner.escanear()
    for seccion, clave in sorted(escaner.claves):
        print("%s\t%s" % (seccion, clave))
    for seccion, prefijo in sorted(escaner.familias):
        print("*\t%s\t%s" % (seccion, prefijo))
    for ruta, linea, expr in escaner.dudas:
        print("?\t%s:%d\t%s" % (ruta, linea, " ".join(expr.split())))
    return 0


if __name__ == "__main__":
    sys.exit(main())
