Korvanes Ziehwerk  6 de 49  La Primitiva España

Apuestas


Mostrar el sorteo anterior

Mostrar el sorteo siguiente



QS = suma de todos los números sorteados
Sorteos del sábado
Usar los datos de los sorteos del sábado
Sorteos del jueves
Usar los datos de los sorteos del jueves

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

Categorías y premio de esta apuesta en el sorteo mostrado, si su tabla de premios está guardada

Categorías y premio de esta apuesta en el sorteo mostrado, si su tabla de premios está guardada

Categorías y premio de esta apuesta en el sorteo mostrado, si su tabla de premios está guardada

Categorías y premio de esta apuesta en el sorteo mostrado, si su tabla de premios está guardada

Categorías y premio de esta apuesta en el sorteo mostrado, si su tabla de premios está guardada

Categorías y premio de esta apuesta en el sorteo mostrado, si su tabla de premios está guardada

Categorías y premio de esta apuesta en el sorteo mostrado, si su tabla de premios está guardada

Categorías y premio de esta apuesta en el sorteo mostrado, si su tabla de premios está guardada

Categorías y premio de esta apuesta en el sorteo mostrado, si su tabla de premios está guardada

Categorías y premio de esta apuesta en el sorteo mostrado, si su tabla de premios está guardada

Categorías y premio de esta apuesta en el sorteo mostrado, si su tabla de premios está guardada

Categorías y premio de esta apuesta en el sorteo mostrado, si su tabla de premios está guardada

Borrar todas las apuestas

Guardar las apuestas

Cargar las apuestas desde un archivo
Apuestas
Reunir las apuestas como texto y mostrarlas
Imprimir boleto
Si ya tiene un boleto, aquí puede imprimir las apuestas directamente en él o validarlas en línea
Distribución de números
Cuántas veces aparece cada número en el boleto
Buscar apuestas en BD
Aquí puede buscar si esta apuesta ya ha salido alguna vez
&Calcular apuestas
Calcula el número de apuestas indicado con los parámetros establecidos

Número de apuestas a calcular
Fijar el número de la suerte
Aquí puede echarle una mano al azar y generar una apuesta realmente suya
Balance
Lo que las apuestas habrían costado y ganado en un periodo
Sistema
Calcular un sistema con garantía demostrada para más de seis de sus números
Cálculo

Estadístico

Preferir números según la estadística

En «General» puede establecer que solo se usen estos números para calcular las apuestas

Para calcular las apuestas se usa en cada caso el primer x% (p. ej. hasta el 30% del máximo)


Distribución de los números sorteados

Cuánto tiempo llevan atrasados los números

Parejas de números consecutivos

Tríos de números consecutivos

Cuartetos de números consecutivos
Preferir los números que más han salido
Preferir el primer X% de los números más sorteados

El primer X por ciento recibe una probabilidad mayor
Los números más atrasados
Preferir el primer X% de los números más atrasados

El primer X por ciento recibe una probabilidad mayor
Preferir los números que menos han salido
Preferir el primer X% de los números menos sorteados

El primer X por ciento recibe una probabilidad mayor
Preferir números que forman parejas a menudo

las más raras

Preferir números que forman tríos a menudo

los más raros

Preferir números que forman cuartetos a menudo

los más raros

Preferir vecinos del último sorteo

Para premios más altos se pueden «penalizar» ciertos números

Evitar los números 1-12 (meses, frecuentes en apuestas con fechas) 

Reducir el peso de los números 1-31 (fechas)  -  salen menos en la apuesta

Optimización del boleto

Optimización de las apuestas del boleto entre sí 

Máximo de coincidencias con otras apuestas



Mínimo de coincidencias con otras apuestas



Máx. apariciones de un número en todas las apuestas



Aplicar mín./máx. entre cada apuesta y todas las demás

Optimización de cada apuesta frente a los sorteos anteriores

Máximo de números permitidos del último sorteo 
Coincidencia con los números de un sorteo anterior


Máximo de números permitidos del penúltimo sorteo 
Coincidencia con los números de un sorteo anterior


Máximo de números permitidos del antepenúltimo sorteo 
Coincidencia con los números de un sorteo anterior


La apuesta no coincide con ningún sorteo de la base con 
La apuesta no debe haber tenido X aciertos en ningún sorteo de la base de datos, desde la fecha de la página Gráfico

Ponga el valor en 5 o 6 si usa toda la base de datos
aciertos

La apuesta no tiene
La apuesta no debe haber tenido X aciertos en ningún sorteo de la base de datos, desde la fecha de la página Gráfico

Ponga el valor en 4 o 5 si elige un número de sorteos muy grande
aciertos en los últimos


Aquí puede excluir además, p. ej., 3 o 4 aciertos o más en los últimos sorteos
sorteos

La apuesta no tiene 
La apuesta no debe haber tenido X aciertos en ningún sorteo de la base de datos, desde la fecha de la página Gráfico

Ponga el valor en 4 o 5 si elige un número de sorteos muy grande
aciertos en los últimos


Aquí puede excluir además, p. ej., 3 o 4 aciertos o más en los últimos sorteos
sorteos

Incluir el complementario en el cálculo de aciertos 

Matemático

Estas condiciones se aplican a cada apuesta

Limitando la suma puede evitar apuestas como 1-2-3-4-5-6 o 39-41-43-46-47-49

Si busca premios más altos, elija sumas mayores de 130 (quien apuesta fechas elige números bajos).

Permitir sumas de



a



en la apuesta


Distribución de las sumas
La distribución de las sumas de sorteos anteriores se ve en el gráfico, en QS  


Gráfico de los números primos por sorteo

Gráfico de los números pares por sorteo

Gráfico de los números impares por sorteo
Mínimo de números primos en cada apuesta



Mínimo de números pares en cada apuesta



Mínimo de números impares en cada apuesta




Parejas de números consecutivos

Tríos de números consecutivos

Cuartetos de números consecutivos
Ver parejas (p. ej. 7-8) en el gráfico

Ver tríos (p. ej. 3-4-5) en el gráfico

Los cuartetos ... (3-4-5 o 28-29-30-31) son bastante raros; aquí se pueden impedir del todo

Forzar una pareja por apuesta

Sin tríos, cuartetos ...

General

Máx. intentos de cálculo



mil

Si con sus ajustes no se pudieron calcular todas las apuestas, pruebe a aumentar los intentos de cálculo. 

Mostrar / editar la lista para generar las apuestas

¡Usar solo los números preferidos para la apuesta!

Gráfico

Números
Distribución de los números sorteados
Atrasados
Cuánto tiempo lleva cada número sin salir
Reintegro
Distribución de las cifras del reintegro
Reintegro atrasado
Cuánto tiempo lleva atrasada cada cifra del reintegro
Parejas
Parejas de números consecutivos
Tríos
Tríos de números consecutivos
Cuartetos
Cuartetos de números consecutivos
Suma
Distribución de las sumas
Estadística desde:


Esta fecha es la fecha inicial del cálculo; los sorteos anteriores no se tienen en cuenta
Base de datos

Fecha:


Esta fecha es la fecha final del cálculo; los sorteos posteriores no se tienen en cuenta
Mostrar sorteo
Mostrar el sorteo de la fecha elegida y evaluar las apuestas con él


Actualizar &base de datos
Descargar los sorteos nuevos del servidor de sorteos
Detener
Detiene la carga de los sorteos
Recrear base de datos
Volver a descargar del servidor todos los sorteos desde la fecha elegida
Introducir
Introducir manualmente los datos de un sorteo
Borrar
Borrar el sorteo que se muestra ahora
Importar
Importar sorteos de un archivo de resultados (CSV)
Obtener premios
Obtener del servicio de resultados las tablas de premios de los sorteos guardados desde la fecha elegida
Atrasados
Cuánto tiempo lleva cada número sin salir
Reintegro atrasado
Cuánto tiempo llevan sin salir las cifras del reintegro
Buscar parejas
Crear el gráfico de parejas de números consecutivos
Buscar tríos
Crear el gráfico de tríos de números consecutivos
Buscar cuartetos
Crear el gráfico de cuartetos de números consecutivos
Primos por sorteo
Gráfico de los números primos por sorteo
Impares por sorteo
Gráfico de los números impares por sorteo
Pares por sorteo
Gráfico de los números pares por sorteo
Análisis gráfico a partir de la fecha indicada arriba

Análisis histórico de los parámetros desde la fecha elegida arriba
Analiza los sorteos desde la fecha elegida arriba y muestra los resultados
Recalcular solo tras un premio con 3 aciertos

Se calculan y evalúan apuestas con los parámetros establecidos

Análisis histórico desde la fecha elegida arriba
Analiza los sorteos desde la fecha elegida arriba y muestra los resultados
¿Algún sorteo ha coincidido ya en 5 o 6 números con otro?

Detener
Detiene el análisis en curso
Opciones de Internet

Conexión


Nombre o dirección del servidor proxy; vacío sin proxy

Puerto del servidor proxy
Servidor proxy:

Puerto proxy:


Dirección del servidor de sorteos, p. ej. http://server.example/

Dirección del servidor para validar las apuestas en línea
Datos de sorteos:

Validación:


Dirección del servicio de resultados del operador de la lotería; vacía lo desactiva
Resultados:


Dirección (http:// o https://) de un archivo de resultados (CSV) que la actualización incorpora cuando el servicio de resultados no responde de forma útil; vacía: ninguno
Archivo de resultados:

Gastos de gestión


Gastos al jugar en un día de sorteo

Gastos al jugar en ambos días de sorteo
Un día de sorteo:

Ambos días de sorteo:


Precio de una apuesta por sorteo, para el balance
Apuesta por fila:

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

&Balance

S&istema





Ajustes de impresión del boleto

Selección de la lotería regional 





Ajustar

Fuente

Mostrar también el boleto para probar

Sábado

Miércoles

Spiel 77

Super 6

Glücksspirale

Número de boleto:
















Generar un número de boleto nuevo que nunca haya salido

Comprobar si este número de boleto ya ha salido
Coste:



Validar el boleto en...

Imprimir

Cancelar

Arriba:

Izquierda

Papel:

Introducir los números del sorteo



Fecha:

















C:

R:

Números:

Cancelar

OK

Impresión del boleto

Números para el cálculo

OK

Cancelar

&Calcular

&Aleatorio


Guardar la lista de pesos

Cargar la lista de pesos


Posición de la impresión en el boleto

Estructura básica 6x2 o 1x12















































Alto de casilla:

Ancho de casilla:

Corrección izquierda:

Corrección 2.ª fila:

Arriba

Izquierda

Spiel 77 Sí:

Spiel 77 No:

Super 6 Sí:

Super 6 No:

Glücksspirale Sí:

Glücksspirale No:

Miércoles:

Sábado:

Sáb./Mié.:

Archivo de imagen del boleto (jpg)

OK

Balance

Desde:


Primer día del periodo
hasta:


Último día del periodo
&Calcular
Calcular el balance de las apuestas del boleto para cada sorteo del periodo (días de la semana como en la estadística)
Sorteos:



Apuestas jugadas:


Apuestas de seis números distintos del 1 al 49
Apostado:


Apuestas × sorteos × apuesta por fila
Categoría

Premios

Importe





























Ganado:



Resultado:


Ganado menos lo apostado. Las loterías reparten menos de lo que recaudan: a la larga queda una pérdida.


Evolución del resultado (ganado menos apostado, euros)

Probabilidad por sorteo
Probabilidad exacta de que al menos una apuesta del boleto gane la categoría en un sorteo
Cualquier premio

Sistema

Sus números (7 a 30):
Marque los números que el sistema debe repartir entre las apuestas
Números de las apuestas
Marca cada número de las apuestas rellenas del boleto
Ninguno
Quita todas las marcas
Elegidos:



Garantía:
Si salen tantos de sus números, una apuesta tiene al menos tantos aciertos

Aciertos en una apuesta
aciertos si salen


Salen tantos de sus números
de sus números

Apuestas como máximo:


El sistema ocupa como máximo tantas apuestas no bloqueadas
&Calcular
Busca un sistema lo más pequeño posible y comprueba su garantía en cada caso posible
&Detener
Termina la búsqueda con el mejor sistema encontrado hasta ahora





Comprobado con cada elección posible de números sorteados, independientemente de la búsqueda

Ningún sistema con esta garantía se conforma con menos apuestas
Lo que las apuestas cubren además:
Parte de los casos en que una apuesta tiene tantos aciertos cuando salen tantos de sus números
&Aplicar
Escribe las apuestas del sistema en las apuestas no bloqueadas desde arriba y vacía las demás no bloqueadas
&Cerrar

