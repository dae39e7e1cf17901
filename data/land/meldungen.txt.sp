Frecuencia de los números sorteados
Sorteos
Suma media
Frecuencia de las cifras del reintegro
Búsqueda en los sorteos
¿A partir de cuántos aciertos se debe avisar?
Aciertos en el sorteo del 
¿Seguir buscando?
Aciertos encontrados
Parejas
en total
Tríos
Número de boleto
Distribución de las sumas
Suma media
Cuartetos
&Detener
Bolsa de números:
Parejas
Tríos
Cuartetos
Números atrasados
Vecinos del último sorteo
Calculando las apuestas ...
Apuesta
No se pudieron calcular todas las apuestas. Aumente el número de intentos de cálculo o relaje las condiciones.
Cálculo terminado.
La reserva de números contiene menos de seis números distintos; no se puede formar ninguna apuesta. Cambie los ajustes de las páginas «Estadística» y «General».
Números atrasados: sorteos desde su última aparición
Distribución de los números en el boleto
Número de la suerte
Número de la suerte para el generador aleatorio:
Número de la suerte establecido:
Análisis de los parámetros (aciertos => fin de semana => entre semana)
Se ha interrumpido el análisis: número de la suerte no válido o error durante el cálculo.
(reservado)
Números para el cálculo
(reservado)
Cifras del reintegro atrasadas: sorteos desde su última aparición
¿A partir de cuántos aciertos se debe preguntar? (7 = nunca)
Comparación con sorteos anteriores (aciertos => cantidad)
Comparación con el sorteo siguiente
Comparación con el segundo sorteo siguiente
Comparación con el tercer sorteo siguiente
Números primos por sorteo:
de los números sorteados son primos
Números impares por sorteo:
de los números sorteados son impares
Números pares por sorteo:
de los números sorteados son pares
¿Borrar todas las apuestas no bloqueadas?
Borrar apuestas
(reservado)
(reservado)
Introducir el número de boleto
(reservado)
Sorteos nuevos:
ya guardados:
Archivo de resultados
No se ha indicado la dirección del servidor de sorteos (página Opciones de Internet).
Los datos de sorteos actuales se guardan como «backup».
No se ha indicado la dirección del servidor de envío (página Opciones de Internet).
Otra operación está modificando los datos de sorteos. Vuelva a intentarlo más tarde.
registros dañados en primitiva.dat se omiten, posiciones:
Los datos de sorteos en primitiva.dat no han cambiado.
líneas adicionales de la respuesta no se guardaron:
El servidor no respondió a ninguna solicitud.
Los datos de sorteos anteriores se guardaron como
El servicio de resultados rechazó la solicitud. Puede importar archivos de resultados (CSV) con «Importar» en la página «Base de datos».
El sorteo del servicio de resultados difiere del guardado; su tabla de premios no se guardó:
No se ha indicado ni un servidor de datos de sorteos ni un servicio de resultados (página «Opciones de Internet»).
No hay tabla de premios guardada para el sorteo del
Tablas de premios guardadas:
Premios sin tabla de premios guardada (no incluidos en lo ganado):
La apuesta por fila (página «Opciones de Internet») no es un importe como 1,00:
¿Borrar este sorteo?
Ninguna apuesta alcanza el mínimo de aciertos en los sorteos examinados:
Análisis detenido; no se ha escrito ningún informe. Pasos evaluados:
Ningún programa ha abierto el archivo:
Está en la carpeta:
Número de veces
Sorteos desde la última vez
