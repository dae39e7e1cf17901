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
El servicio de resultados rechazó la solicitud. Puede importar archivos de resultados (CSV) con «Importar» en la página «Base de datos» o indicar uno en el campo «Archivo de resultados:» de la página «Opciones de Internet».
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
No se puede conectar con %1: se ha rechazado la conexión
No se puede conectar con %1: no se ha encontrado el nombre de servidor "%2"
La conexión con %1 se cerró antes de que la respuesta estuviera completa
No se ha recibido ninguna respuesta desde %1 en %2
No se pudo establecer una conexión segura con %1: %2
El servidor proxy %1 pide un nombre de usuario y una contraseña
No se ha recibido ninguna respuesta HTTP válida desde %1 (%2)
Ha fallado la comunicación con %1: %2
el servidor proxy %1
No se ha recibido una respuesta completa desde %1 en %2
La respuesta recibida desde %1 supera los %2 bytes
Se ha detenido la solicitud
El servidor proxy %1 no es un nombre de servidor ni una dirección
El puerto del proxy %1 no es un número de puerto (de 1 a 65535)
No se ha indicado la dirección del %1 (ajuste %2)
La dirección %1 del %2 (ajuste %3) no se puede usar: %4
no es una dirección http:// ni https://
no indica ningún servidor
no puede contener nombre de usuario ni contraseña
no puede tener consulta ("?...")
no puede tener fragmento ("#...")
servidor de datos de sorteos
servidor de envío
servicio de resultados
El servicio de resultados no respondió con JSON (%1)
El servicio de resultados no respondió con una lista de sorteos
La lista del servicio de resultados contiene algo que no es un sorteo
Un sorteo del servicio de resultados no tiene fecha o no tiene combinación
Un sorteo del servicio de resultados tiene una tabla de premios que no es una lista
El servicio de resultados rechazó la solicitud (HTTP %1 %2)
El servicio de resultados respondió con una página web en lugar de resultados
la combinación %1: %2
no tiene la forma n - n - n - n - n - n C(n) R(n)
contiene un valor que no es un número
no empieza con seis números
contiene el número %1, que no está entre 1 y 49
contiene el número %1 dos veces
no tiene complementario C(n) después de los seis números
no tiene ningún complementario entre 1 y 49 que no sea uno de los seis números
tiene un reintegro que no es una cifra
tiene algo más después del reintegro
El servicio de resultados indicó la fecha %1, que no es una fecha válida
El sorteo del %1 en el servicio de resultados
%1 está fuera de los días solicitados (%2)
%1 aparece dos veces
el premio %1 o los acertantes %2 de la categoría %3 no es un número
la categoría de premio %1 aparece dos veces
la fecha %1 no es una fecha de sorteo entre el %2 y hoy (%3)
el número %1 no está entre 1 y 49
el complementario %1 no está entre 1 y 49
el reintegro %1 no está entre 0 y 9
La respuesta para el %1 no es un sorteo que se pueda guardar: %2
%1 debe estar entre %2 y %3, no %4.
El archivo de sorteos no contiene ningún sorteo.
La fecha del sorteo no es una fecha válida.
El número de la posición %1
El complementario
El reintegro
Una cifra de los juegos adicionales
%1 no es un valor entero válido.
No se puede guardar el sorteo: %1.
No se puede abrir "%1": %2
No se puede leer "%1": %2
No se puede escribir "%1": %2
No se puede crear "%1": %2
No se puede cerrar "%1": %2
No se puede reemplazar "%1": %2
No se puede guardar una copia de seguridad del archivo de sorteos como "%1": %2
No se puede hacer una copia de seguridad del archivo de sorteos: hay demasiadas copias con nombres como "%1"
"%1" no es un archivo normal y no se puede leer como %2
"%1" es demasiado grande (más de %3 KiB) para leerlo como %2
"%1" no es un archivo normal y no puede ser un archivo de sorteos
"%1" es demasiado grande para ser un archivo de sorteos (más de %2 MiB)
El archivo de sorteos anterior se conserva como "%1".
archivo de resultados
archivo de tablas de premios
lista de pesos
archivo de apuestas
línea %1: %2
se esperaba fecha, seis números, complementario y reintegro
el número %1 aparece dos veces
el complementario %1 es uno de los seis números
la fecha %1 ya aparece en la línea %2
fecha no válida %1
se esperaba fecha,categoría,acertantes,importe, no %1
los acertantes y el importe en céntimos deben ser números enteros a partir de 0
la categoría %1 del %2 aparece dos veces
El peso %1 del número %2 no es un número entero
El peso del número %1 contiene un salto de línea
Una lista de pesos tiene 49 líneas, una por número; esta tiene %1
La línea %1 de la lista de pesos contiene %2, que no es un peso (un número entero a partir de 0)
Los pesos piden %1 entradas en la bolsa de números, pero esta admite como máximo %2. Reduzca los pesos.
La fila %1 está bloqueada, pero su campo %2 contiene "%3", no un número de 1 a 49. Complete la fila o desbloquéela.
La fila %1, campo %2, contiene %3, que no se puede guardar en un archivo de apuestas
%1 en la fila %2 no es un número entero
Posición de la impresión en el boleto, "%1" (%2): "%3" no es un número entero
Posición de la impresión en el boleto, "%1" (%2): %3 sobrepasa el límite %4
Campo de apuesta Edit%1: "%2" no es un número de 1 a 49
El servidor de envío no respondió con una dirección web: %1
La dirección del portal tiene más de %1 caracteres (%2)
No se puede escribir el archivo de configuración "%1"
No se puede leer "%1"
%1: no es un archivo de configuración
No se puede crear la carpeta "%1"
las tablas de premios proceden del servicio de resultados (ajuste ResultsFeed); el servidor de datos de sorteos (ajuste DrawServer) no tiene ninguna
D: no se ha indicado ningún archivo de apuestas
el %1 %2 no es un número entre %3 y %4
número
complementario
reintegro
%1 no es una fecha (AAAA-MM-DD o D/M/AAAA)
%1 no es una fecha AAAA-MM-DD
%1 no es una categoría de premio (E, 1 a 5, R)
No se puede escribir "%1"
Los datos de sorteos están al día.
El servicio de resultados respondió con un texto en lugar de sorteos: %1
El sorteo del %1 no tiene complementario y se ha omitido
El servicio de resultados limita el número de solicitudes (HTTP 406); vuelva a intentarlo más tarde
El archivo de sorteos %1 no contiene ningún sorteo. Lea los sorteos con «Importar» o descárguelos con «Recrear base de datos» (página «Base de datos»).
El archivo de resultados no contiene ningún sorteo
archivo de resultados
Sorteos tomados del archivo de resultados: %1
Sorteos tomados del servicio de resultados: %1
El servicio de resultados no dio una respuesta útil (%1); se carga el archivo de resultados
Las tablas de premios en primitiva-prizes.csv no han cambiado.
Las tablas de premios descargadas se han guardado en primitiva-prizes.csv.
primitiva.dat contiene los datos de sorteos recreados.
No se puede escribir en la carpeta de datos %1.
No se puede crear el archivo de bloqueo %1 (¿está lleno el disco?).
El archivo de bloqueo %1 se creó en el equipo "%2". Si no se está ejecutando otra instancia del programa ni allí ni aquí, se puede borrar.
El archivo de bloqueo %1 está vacío o no se puede leer. Si no se está ejecutando otra instancia del programa, se puede borrar.
La apuesta por fila (página «Opciones de Internet») es superior a 1.000,00:
Las sumas del balance son demasiado grandes para calcularlas con exactitud
No se ha recibido el archivo de resultados (HTTP %1 %2)
Las frecuencias se ajustan a un sorteo justo (χ² = %1; grados de libertad: %2; p = %3).
Las frecuencias se apartan de un sorteo justo más de lo que el azar suele explicar (χ² = %1; grados de libertad: %2; p = %3).
La ausencia más larga se ajusta a un sorteo justo (p = %1).
La ausencia más larga es mayor de lo que el azar suele explicar en un sorteo justo (p = %1).
Muy pocos sorteos para un juicio: %1, se necesitan al menos %2.
Línea: valor esperado de un sorteo justo; banda clara: su intervalo del 95 %. Los sorteos pasados no predicen los futuros.
1 entre %1
no es posible
Probabilidad de premio del boleto por sorteo: 1 entre %1
Ninguna apuesta válida en el boleto: ninguna probabilidad de premio
Pago esperado por euro apostado: %1 € (premios del %2 al %3).
Todo boleto de apuestas válidas tiene el mismo pago esperado: ninguna elección de números lo cambia.
Sin acertantes en este periodo, contadas como 0: %1
Sin tablas de premios guardadas no hay pago esperado.
Un sistema necesita de 7 a 30 números distintos; hay %1 elegidos.
%1 no es un número del 1 al 49.
El número %1 está elegido dos veces.
Garantía imposible: %1 aciertos si salen %2 (2 ≤ aciertos ≤ salen ≤ 6).
El número de apuestas debe ir de 1 a %2, no %1.
Todas las apuestas del boleto están bloqueadas: no queda ninguna libre para el sistema.
garantía demostrada (%1 casos comprobados)
no alcanzada: cubre el %1 % de los casos
Cota inferior: ningún sistema así tiene menos de %1 apuestas
si salen %1 de sus números: %2 aciertos en el %3 % de los casos
buscando: se prueban %1 apuestas
sistema más pequeño hasta ahora: %1 apuestas
Sistema de %1 apuestas
La búsqueda se detuvo antes de tiempo; se muestra el mejor sistema encontrado.
salen %1
%1 aciertos
lo más pequeño posible: se alcanza la cota inferior
Ya hay un sorteo guardado para este día: %1. ¿Sustituirlo por el introducido: %2?
Sorteo guardado: %1
Números primos
El número %1 entra en el cálculo con la ponderación %2
%1 Parar
Impresión del boleto
Guardar como PDF
Imprimir
Boleto
Archivo de apuestas (*.kzt)
Lista de ponderaciones (*.kzw)
Fuente
Color...
Color
Apuesta para el
Elegir los números de la apuesta %1
no es una dirección web (http://… o https://…)
puerto de 1 a 65535
no es un importe, p. ej. 1,00
no es un nombre de equipo (sin http:// ni puerto)
Suma
