#pragma once
// Columns of the academy's stored tables, as the Youth tab, its download
// steps and their tests read them.

// data/AcademyPlayers.dat: one row per player the academy ever had.
namespace ColAcademia {
inline constexpr int Id = 0;
inline constexpr int Nombre = 1;
inline constexpr int Pais = 2;
inline constexpr int Numero = 4;
inline constexpr int Cumpleanos = 5;
inline constexpr int Nacimiento = 7;
inline constexpr int Llegada = 8;
inline constexpr int Especialidad = 9;
inline constexpr int Forma = 10;
inline constexpr int Antiguo = 46;
inline constexpr int Columnas = 48;
} // namespace ColAcademia

// data/AcademyLimits.dat: per skill the current level, the maximum and the
// user's judgement, from column 1 on in groups of three.
namespace ColLimites {
inline constexpr int Id = 0;
inline constexpr int Habilidades = 7;
inline constexpr int Primera(int habilidad) { return 1 + 3 * habilidad; }
inline constexpr int Columnas = 48;
} // namespace ColLimites

// data/AcademyOutput.dat: one row per youth player and match date.
namespace ColRendimiento {
inline constexpr int Id = 0;
inline constexpr int Nombre = 1;
inline constexpr int Fecha = 2;
inline constexpr int Tipo = 3;
inline constexpr int Equipos = 4;
inline constexpr int Estrellas = 5;
inline constexpr int Rol = 6;
inline constexpr int Comportamiento = 7;
inline constexpr int Forma = 8;
inline constexpr int Columnas = 18;
} // namespace ColRendimiento

// data/AcademyTrainingWeeks.dat: one row per youth player, match and
// training that trained his position.
namespace ColSemanas {
inline constexpr int Id = 0;
inline constexpr int Codigo = 1;
inline constexpr int Semana = 2;
inline constexpr int Fecha = 3;
inline constexpr int Tipo = 4;
inline constexpr int Parcial = 5;
inline constexpr int Clase = 6;
inline constexpr int Columnas = 10;
} // namespace ColSemanas

// data/AcademyScouts.dat and data/AcademyTrainer.dat.
namespace ColOjeadores {
inline constexpr int Nombre = 0;
inline constexpr int Llamada = 1;
inline constexpr int Edad = 2;
inline constexpr int Posicion = 3;
inline constexpr int Pais = 4;
inline constexpr int Region = 6;
inline constexpr int Columnas = 10;
} // namespace ColOjeadores
namespace ColEntrenador {
inline constexpr int Semana = 0;
inline constexpr int Principal = 1;
inline constexpr int Secundario = 2;
inline constexpr int Entrenador = 3;
inline constexpr int Columnas = 10;
} // namespace ColEntrenador
