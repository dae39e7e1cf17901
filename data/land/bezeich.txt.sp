Korvanes Ziehwerk  6 de 49  La Primitiva España

Apuestas


Mostrar el sorteo anterior

Mostrar el sorteo siguiente



QS = suma de todos los números sorteados
Sorteos del sábado

Sorteos del jueves


Haga clic aquí para introducir el número de boleto 


1. Apuesta
¡Si «Apuesta» está en rojo, esta apuesta no se recalcula!

















Haga clic aquí para modificar la apuesta 1 en el formulario de apuestas o generarla al azar
2. Apuesta
¡Si «Apuesta» está en rojo, esta apuesta no se recalcula!

















Haga clic aquí para modificar la apuesta 2 en el formulario de apuestas o generarla al azar
3. Apuesta
¡Si «Apuesta» está en rojo, esta apuesta no se recalcula!

















Haga clic aquí para modificar la apuesta 3 en el formulario de apuestas o generarla al azar
4. Apuesta
¡Si «Apuesta» está en rojo, esta apuesta no se recalcula!

















Haga clic aquí para modificar la apuesta 4 en el formulario de apuestas o generarla al azar
5. Apuesta
¡Si «Apuesta» está en rojo, esta apuesta no se recalcula!

















Haga clic aquí para modificar la apuesta 5 en el formulario de apuestas o generarla al azar
6. Apuesta
¡Si «Apuesta» está en rojo, esta apuesta no se recalcula!

















Haga clic aquí para modificar la apuesta 6 en el formulario de apuestas o generarla al azar
7. Apuesta
¡Si «Apuesta» está en rojo, esta apuesta no se recalcula!

















Haga clic aquí para modificar la apuesta 7 en el formulario de apuestas o generarla al azar
8. Apuesta
¡Si «Apuesta» está en rojo, esta apuesta no se recalcula!

















Haga clic aquí para modificar la apuesta 8 en el formulario de apuestas o generarla al azar
9. Apuesta
¡Si «Apuesta» está en rojo, esta apuesta no se recalcula!

















Haga clic aquí para modificar la apuesta 9 en el formulario de apuestas o generarla al azar
10. Apuesta
¡Si «Apuesta» está en rojo, esta apuesta no se recalcula!

















Haga clic aquí para modificar la apuesta 10 en el formulario de apuestas o generarla al azar
11. Apuesta
¡Si «Apuesta» está en rojo, esta apuesta no se recalcula!

















Haga clic aquí para modificar la apuesta 11 en el formulario de apuestas o generarla al azar
12. Apuesta
¡Si «Apuesta» está en rojo, esta apuesta no se recalcula!

















Haga clic aquí para modificar la apuesta 12 en el formulario de apuestas o generarla al azar

Borrar todas las apuestas

Guardar las apuestas

Cargar las apuestas desde un archivo
Apuestas
Reunir las apuestas como texto y mostrarlas
Cálculo

Estadístico

Optimización del boleto

Matemático

General

Gráfico

Estadística desde:

Base de datos

Sorteo

Fecha:

Mostrar sorteo
Mostrar el sorteo de la fecha elegida y evaluar las apuestas con él


Opciones de Internet

Conexión


Nombre o dirección del servidor proxy; vacío sin proxy

Puerto del servidor proxy
Servidor proxy:

Puerto proxy:

Gastos de gestión


Gastos al jugar en un día de sorteo

Gastos al jugar en ambos días de sorteo
Un día de sorteo:

Ambos días de sorteo:

Solo juego los sábados (sábado preseleccionado al validar)

Enlaces

https://www.loteriasyapuestas.es/es/resultados/primitiva
Abrir la página en el navegador
https://www.loteriasyapuestas.es/es/la-primitiva
Abrir la página en el navegador
https://www.loteriasyapuestas.es/es/la-primitiva/sorteos
Abrir la página en el navegador
https://es.wikipedia.org/wiki/La_Primitiva
Abrir la página en el navegador
https://www.loteriasyapuestas.es/es/juego-responsable
Abrir la página en el navegador
https://www.jugarbien.es/
Abrir la página en el navegador
https://www.ordenacionjuego.es/
Abrir la página en el navegador
https://www.loteriasyapuestas.es/
Abrir la página en el navegador
<b>Korvanes Lotto</b>
Abrir la página del producto en el navegador
Ziehwerk 6 de 49 · La Primitiva
Abrir la página del producto en el navegador
&Actualizar

&Calcular

Idioma/Language

Alemán

Inglés

Francés

Español

Turco

Ruso

Neerlandés

Checo

Polaco

&Catalán

Ayuda

Mostrar la documentación

C&errar





Números para el cálculo

OK

Cancelar

&Calcular

&Aleatorio


Guardar la lista de pesos

Cargar la lista de pesos


