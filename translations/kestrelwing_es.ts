<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Analysis</name>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Drawings</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Max. Number Option</source>
        <translation>Opción número máx.</translation>
    </message>
    <message>
        <source>MaxNum</source>
        <translation>Núm. máx.</translation>
    </message>
    <message>
        <source>Min. Number Option</source>
        <translation>Opción número mín.</translation>
    </message>
    <message>
        <source>MinNum</source>
        <translation>Núm. mín.</translation>
    </message>
    <message>
        <source>Odd Count Option</source>
        <translation>Opción nº de impares</translation>
    </message>
    <message>
        <source>Odd Count</source>
        <translation>Nº de impares</translation>
    </message>
    <message>
        <source>Big Count Option</source>
        <translation>Opción nº de altos</translation>
    </message>
    <message>
        <source>Big Count</source>
        <translation>Nº de altos</translation>
    </message>
    <message>
        <source>Prime Count Option</source>
        <translation>Opción nº de primos</translation>
    </message>
    <message>
        <source>Prime Count</source>
        <translation>Nº de primos</translation>
    </message>
    <message>
        <source>Sum Option</source>
        <translation>Opción suma</translation>
    </message>
    <message>
        <source>Sum Units Option</source>
        <translation>Opción terminación de la suma</translation>
    </message>
    <message>
        <source>Sum Units</source>
        <translation>Term. suma</translation>
    </message>
    <message>
        <source>Sum of Remainder[10] Option</source>
        <translation>Opción suma de restos[10]</translation>
    </message>
    <message>
        <source>Sum-R[10]</source>
        <translation>Suma-R[10]</translation>
    </message>
    <message>
        <source>Max. Span Option</source>
        <translation>Opción amplitud</translation>
    </message>
    <message>
        <source>Max Span</source>
        <translation>Amplitud</translation>
    </message>
    <message>
        <source>0 Type Count Option</source>
        <translation>Opción nº de tipo 0</translation>
    </message>
    <message>
        <source>1 Type Count Option</source>
        <translation>Opción nº de tipo 1</translation>
    </message>
    <message>
        <source>2 Type Count Option</source>
        <translation>Opción nº de tipo 2</translation>
    </message>
    <message>
        <source>Large (SML) Count Option</source>
        <translation>Opción nº de altos (BMA)</translation>
    </message>
    <message>
        <source>Middle (SML) Count Option</source>
        <translation>Opción nº de medios (BMA)</translation>
    </message>
    <message>
        <source>Small (SML) Count Option</source>
        <translation>Opción nº de bajos (BMA)</translation>
    </message>
    <message>
        <source>Sum of Remainder[3] Option</source>
        <translation>Opción suma de restos[3]</translation>
    </message>
    <message>
        <source>Sum-R[3]</source>
        <translation>Suma-R[3]</translation>
    </message>
    <message>
        <source>Sum of Remainder[4] Option</source>
        <translation>Opción suma de restos[4]</translation>
    </message>
    <message>
        <source>Sum-R[4]</source>
        <translation>Suma-R[4]</translation>
    </message>
    <message>
        <source>Sum of Remainder[5] Option</source>
        <translation>Opción suma de restos[5]</translation>
    </message>
    <message>
        <source>Sum-R[5]</source>
        <translation>Suma-R[5]</translation>
    </message>
    <message>
        <source>Sum of Remainder[6] Option</source>
        <translation>Opción suma de restos[6]</translation>
    </message>
    <message>
        <source>Average Option</source>
        <translation>Opción media</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>AC Value Option</source>
        <translation>Opción valor AC</translation>
    </message>
    <message>
        <source>AC</source>
        <translation>AC</translation>
    </message>
    <message>
        <source>Serial Number Count Option</source>
        <translation>Opción nº de consecutivos</translation>
    </message>
    <message>
        <source>Serial Num</source>
        <translation>Consecutivos</translation>
    </message>
    <message>
        <source>Serial Number Group Count Option</source>
        <translation>Opción nº de grupos consecutivos</translation>
    </message>
    <message>
        <source>Same Units Number Count Option</source>
        <translation>Opción nº de misma terminación</translation>
    </message>
    <message>
        <source>Same Units</source>
        <translation>Misma term.</translation>
    </message>
    <message>
        <source>Same Units Number Group Count Option</source>
        <translation>Opción nº de grupos de misma terminación</translation>
    </message>
    <message>
        <source>Max. Adjacent Span Option</source>
        <translation>Opción distancia máx.</translation>
    </message>
    <message>
        <source>Min. Adjacent Span Option</source>
        <translation>Opción distancia mín.</translation>
    </message>
    <message>
        <source>Adjacent Span Count Option</source>
        <translation>Opción nº de distancias</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>012 Type</source>
        <translation>Tipo 012</translation>
    </message>
    <message>
        <source>S/M/L</source>
        <translation>B/M/A</translation>
    </message>
    <message>
        <source>Over %1 draw the counts are less even than chance usually makes them: chi-square %2 on %3 degrees of freedom, %4.</source>
        <translation>En %1 sorteo las frecuencias son menos parejas de lo que suele dar el azar: chi cuadrado %2 con %3 grados de libertad, %4.</translation>
    </message>
    <message>
        <source>Over %1 draws the counts are less even than chance usually makes them: chi-square %2 on %3 degrees of freedom, %4.</source>
        <translation>En %1 sorteos las frecuencias son menos parejas de lo que suele dar el azar: chi cuadrado %2 con %3 grados de libertad, %4.</translation>
    </message>
    <message>
        <source>Over %1 draw the counts are as even as chance makes them: chi-square %2 on %3 degrees of freedom, %4.</source>
        <translation>En %1 sorteo las frecuencias son tan parejas como las da el azar: chi cuadrado %2 con %3 grados de libertad, %4.</translation>
    </message>
    <message>
        <source>Over %1 draws the counts are as even as chance makes them: chi-square %2 on %3 degrees of freedom, %4.</source>
        <translation>En %1 sorteos las frecuencias son tan parejas como las da el azar: chi cuadrado %2 con %3 grados de libertad, %4.</translation>
    </message>
    <message>
        <source>None of the %1 numbers has an adjusted p below %2.</source>
        <translation>Ninguno de los %1 números tiene un p ajustado menor que %2.</translation>
    </message>
    <message>
        <source>%1 of the %2 numbers has an adjusted p below %3.</source>
        <translation>%1 de los %2 números tiene un p ajustado menor que %3.</translation>
    </message>
    <message>
        <source>%1 of the %2 numbers have an adjusted p below %3.</source>
        <translation>%1 de los %2 números tienen un p ajustado menor que %3.</translation>
    </message>
    <message>
        <source> Sum </source>
        <translation> Suma </translation>
    </message>
    <message>
        <source> O/E </source>
        <translation> I/P </translation>
    </message>
    <message>
        <source> B/S </source>
        <translation> A/B </translation>
    </message>
    <message>
        <source>Prime</source>
        <translation>Primos</translation>
    </message>
    <message>
        <source>Min Num</source>
        <translation>Núm. mín.</translation>
    </message>
    <message>
        <source>Max Num</source>
        <translation>Núm. máx.</translation>
    </message>
    <message>
        <source> AC </source>
        <translation> AC </translation>
    </message>
    <message>
        <source> Serial Num </source>
        <translation> Consecutivos </translation>
    </message>
    <message>
        <source> Same Units </source>
        <translation> Misma term. </translation>
    </message>
    <message>
        <source>Sum O/E</source>
        <translation>Suma I/P</translation>
    </message>
    <message>
        <source>Sum 012</source>
        <translation>Suma 012</translation>
    </message>
    <message>
        <source>Avr O/E</source>
        <translation>Med. I/P</translation>
    </message>
    <message>
        <source>Avr 012</source>
        <translation>Med. 012</translation>
    </message>
    <message>
        <source>     Odd      </source>
        <translation>    Impares   </translation>
    </message>
    <message>
        <source>     Even     </source>
        <translation>     Pares    </translation>
    </message>
    <message>
        <source>Sum of Odd</source>
        <translation>Suma impares</translation>
    </message>
    <message>
        <source>Sum of Even</source>
        <translation>Suma pares</translation>
    </message>
    <message>
        <source>     Big      </source>
        <translation>     Altos    </translation>
    </message>
    <message>
        <source>    Small     </source>
        <translation>     Bajos    </translation>
    </message>
    <message>
        <source>Sum of B</source>
        <translation>Suma A</translation>
    </message>
    <message>
        <source>Sum of S</source>
        <translation>Suma B</translation>
    </message>
    <message>
        <source>    0 Type   </source>
        <translation>   Tipo 0    </translation>
    </message>
    <message>
        <source>    1 Type   </source>
        <translation>   Tipo 1    </translation>
    </message>
    <message>
        <source>    2 Type   </source>
        <translation>   Tipo 2    </translation>
    </message>
    <message>
        <source>Sum of 0T</source>
        <translation>Suma T0</translation>
    </message>
    <message>
        <source>Sum of 1T</source>
        <translation>Suma T1</translation>
    </message>
    <message>
        <source>Sum of 2T</source>
        <translation>Suma T2</translation>
    </message>
    <message>
        <source>    Large    </source>
        <translation>    Altos    </translation>
    </message>
    <message>
        <source>    Middle   </source>
        <translation>    Medios   </translation>
    </message>
    <message>
        <source>    Small    </source>
        <translation>    Bajos    </translation>
    </message>
    <message>
        <source>L/M/S</source>
        <translation>A/M/B</translation>
    </message>
    <message>
        <source>Sum of L</source>
        <translation>Suma A</translation>
    </message>
    <message>
        <source>Sum of M</source>
        <translation>Suma M</translation>
    </message>
    <message>
        <source> Adjacent Span </source>
        <translation> Distancias </translation>
    </message>
    <message>
        <source>Max. Adjacent Span</source>
        <translation>Distancia máx.</translation>
    </message>
    <message>
        <source>Min. Adjacent Span</source>
        <translation>Distancia mín.</translation>
    </message>
    <message>
        <source>Max. Span</source>
        <translation>Amplitud</translation>
    </message>
    <message>
        <source>Adjacent Span Count</source>
        <translation>Nº de distancias</translation>
    </message>
    <message>
        <source>Sum of R[3]</source>
        <translation>Suma R[3]</translation>
    </message>
    <message>
        <source>Sum of R[4]</source>
        <translation>Suma R[4]</translation>
    </message>
    <message>
        <source>Sum of R[5]</source>
        <translation>Suma R[5]</translation>
    </message>
    <message>
        <source>Sum of R[6]</source>
        <translation>Suma R[6]</translation>
    </message>
    <message>
        <source>Sum of R[10]</source>
        <translation>Suma R[10]</translation>
    </message>
    <message>
        <source>  Same Units  </source>
        <translation>  Misma term.  </translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Group Count</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>  Serial Num  </source>
        <translation>  Consecutivos  </translation>
    </message>
    <message>
        <source>Bouns</source>
        <translation>Compl.</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Compl.</translation>
    </message>
    <message>
        <source>2nd Drum</source>
        <translation>2º bombo</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Salidas</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Probabilidad</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Diferencia</translation>
    </message>
    <message>
        <source>AverageMiss</source>
        <translation>Retraso medio</translation>
    </message>
    <message>
        <source>MaxMiss</source>
        <translation>Retraso máx.</translation>
    </message>
    <message>
        <source>LastMiss</source>
        <translation>Último retraso</translation>
    </message>
    <message>
        <source>NowMiss</source>
        <translation>Retraso actual</translation>
    </message>
    <message>
        <source>z</source>
        <translation>z</translation>
    </message>
    <message>
        <source>p</source>
        <translation>p</translation>
    </message>
    <message>
        <source>Adjusted p</source>
        <translation>p ajustado</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Pareja</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Esperado</translation>
    </message>
    <message>
        <source>Triple</source>
        <translation>Trío</translation>
    </message>
    <message>
        <source>%1 - Numbers Statistic Graph (%2~%3)</source>
        <translation>%1 - Gráfico estadístico de los números (%2~%3)</translation>
    </message>
    <message>
        <source>%1 - Odd Count Statistic Graph (%2~%3)</source>
        <translation>%1 - Gráfico estadístico del nº de impares (%2~%3)</translation>
    </message>
    <message>
        <source>%1 - Big Count Statistic Graph (%2~%3)</source>
        <translation>%1 - Gráfico estadístico del nº de altos (%2~%3)</translation>
    </message>
    <message>
        <source>%1 - Prime Count Statistic Graph (%2~%3)</source>
        <translation>%1 - Gráfico estadístico del nº de primos (%2~%3)</translation>
    </message>
    <message>
        <source>%1 - 012 Type Statistic Graph (%2~%3)</source>
        <translation>%1 - Gráfico estadístico del tipo 012 (%2~%3)</translation>
    </message>
    <message>
        <source>%1 - Small/Middle/Large Statistic Graph (%2~%3)</source>
        <translation>%1 - Gráfico estadístico de bajos/medios/altos (%2~%3)</translation>
    </message>
    <message>
        <source>%1 - Max Span Statistic Graph (%2~%3)</source>
        <translation>%1 - Gráfico estadístico de la amplitud (%2~%3)</translation>
    </message>
    <message>
        <source>%1 - AC Value Statistic Graph (%2~%3)</source>
        <translation>%1 - Gráfico estadístico del valor AC (%2~%3)</translation>
    </message>
    <message>
        <source>Real</source>
        <translation>Real</translation>
    </message>
    <message>
        <source>Real Count</source>
        <translation>Cantidad real</translation>
    </message>
    <message>
        <source>Expected Count</source>
        <translation>Cantidad esperada</translation>
    </message>
    <message>
        <source>%1/Page</source>
        <translation>%1/pág.</translation>
    </message>
    <message>
        <source>Min. Number</source>
        <translation>Número mín.</translation>
    </message>
    <message>
        <source>2nd Min. Number</source>
        <translation>2º número mín.</translation>
    </message>
    <message>
        <source>Middle Number</source>
        <translation>Número central</translation>
    </message>
    <message>
        <source>2nd Max. Number</source>
        <translation>2º número máx.</translation>
    </message>
    <message>
        <source>Max. Number</source>
        <translation>Número máx.</translation>
    </message>
    <message>
        <source>3rd Min. Number</source>
        <translation>3er número mín.</translation>
    </message>
    <message>
        <source>3rd Max. Number</source>
        <translation>3er número máx.</translation>
    </message>
    <message>
        <source>0 Type Count</source>
        <translation>Nº de tipo 0</translation>
    </message>
    <message>
        <source>1 Type Count</source>
        <translation>Nº de tipo 1</translation>
    </message>
    <message>
        <source>2 Type Count</source>
        <translation>Nº de tipo 2</translation>
    </message>
    <message>
        <source>Large Count</source>
        <translation>Nº de altos</translation>
    </message>
    <message>
        <source>Middle Count</source>
        <translation>Nº de medios</translation>
    </message>
    <message>
        <source>Small Count</source>
        <translation>Nº de bajos</translation>
    </message>
    <message>
        <source>%1 - Numbers Trendline</source>
        <translation>%1 - Tendencia de los números</translation>
    </message>
    <message>
        <source>%1 - Sum Trendline</source>
        <translation>%1 - Tendencia de la suma</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>%1 - Average Trendline</source>
        <translation>%1 - Tendencia de la media</translation>
    </message>
    <message>
        <source>%1 - Max. Span Trendline</source>
        <translation>%1 - Tendencia de la amplitud</translation>
    </message>
    <message>
        <source>%1 - Serial Number Trendline</source>
        <translation>%1 - Tendencia de los consecutivos</translation>
    </message>
    <message>
        <source>Pink: Serial Num Count</source>
        <translation>Rosa: nº de consecutivos</translation>
    </message>
    <message>
        <source>Green: Serial Num Group</source>
        <translation>Verde: grupos consecutivos</translation>
    </message>
    <message>
        <source>Serial Num Count</source>
        <translation>Nº de consecutivos</translation>
    </message>
    <message>
        <source>Serial Num Group</source>
        <translation>Grupos consecutivos</translation>
    </message>
    <message>
        <source>%1 - Same Units Number Trendlines</source>
        <translation>%1 - Tendencias de misma terminación</translation>
    </message>
    <message>
        <source>Purple: Same Units Count</source>
        <translation>Morado: nº misma terminación</translation>
    </message>
    <message>
        <source>Orange: Same Units Group</source>
        <translation>Naranja: grupos misma term.</translation>
    </message>
    <message>
        <source>Same Units Count</source>
        <translation>Nº misma terminación</translation>
    </message>
    <message>
        <source>Same Units Group</source>
        <translation>Grupos misma term.</translation>
    </message>
    <message>
        <source>%1 - Sum Units Trendline</source>
        <translation>%1 - Tendencia de la terminación de la suma</translation>
    </message>
    <message>
        <source>%1 - AC Value Trendline</source>
        <translation>%1 - Tendencia del valor AC</translation>
    </message>
    <message>
        <source>AC Value</source>
        <translation>Valor AC</translation>
    </message>
    <message>
        <source>%1 - Odd Count Trendline</source>
        <translation>%1 - Tendencia del nº de impares</translation>
    </message>
    <message>
        <source>%1 - Big Count Trendline</source>
        <translation>%1 - Tendencia del nº de altos</translation>
    </message>
    <message>
        <source>%1 - Prime Count Trendline</source>
        <translation>%1 - Tendencia del nº de primos</translation>
    </message>
    <message>
        <source>%1 - 012 Type Count Trendline</source>
        <translation>%1 - Tendencia del tipo 012</translation>
    </message>
    <message>
        <source>Red: 0 Type Count</source>
        <translation>Rojo: nº de tipo 0</translation>
    </message>
    <message>
        <source>Blue: 1 Type Count</source>
        <translation>Azul: nº de tipo 1</translation>
    </message>
    <message>
        <source>Green: 2 Type Count</source>
        <translation>Verde: nº de tipo 2</translation>
    </message>
    <message>
        <source>%1 - Small/Middle/Large Count Trendline</source>
        <translation>%1 - Tendencia de bajos/medios/altos</translation>
    </message>
    <message>
        <source>Red: Large Count</source>
        <translation>Rojo: nº de altos</translation>
    </message>
    <message>
        <source>Blue: Middle Count</source>
        <translation>Azul: nº de medios</translation>
    </message>
    <message>
        <source>Green: Small Count</source>
        <translation>Verde: nº de bajos</translation>
    </message>
    <message>
        <source>%1 - Adjacent Span Count Trendline</source>
        <translation>%1 - Tendencia del nº de distancias</translation>
    </message>
    <message>
        <source>%1 - Max. Adjacent Span Trendline</source>
        <translation>%1 - Tendencia de la distancia máx.</translation>
    </message>
    <message>
        <source>%1 - Min. Adjacent Span Trendline</source>
        <translation>%1 - Tendencia de la distancia mín.</translation>
    </message>
    <message>
        <source>%1 - Sum of Remainder[3] Trendline</source>
        <translation>%1 - Tendencia de la suma de restos[3]</translation>
    </message>
    <message>
        <source>Sum of Remainder[3]</source>
        <translation>Suma de restos[3]</translation>
    </message>
    <message>
        <source>%1 - Sum of Remainder[4] Trendline</source>
        <translation>%1 - Tendencia de la suma de restos[4]</translation>
    </message>
    <message>
        <source>Sum of Remainder[4]</source>
        <translation>Suma de restos[4]</translation>
    </message>
    <message>
        <source>%1 - Sum of Remainder[5] Trendline</source>
        <translation>%1 - Tendencia de la suma de restos[5]</translation>
    </message>
    <message>
        <source>Sum of Remainder[5]</source>
        <translation>Suma de restos[5]</translation>
    </message>
    <message>
        <source>%1 - Sum of Remainder[6] Trendline</source>
        <translation>%1 - Tendencia de la suma de restos[6]</translation>
    </message>
    <message>
        <source>Sum of Remainder[6]</source>
        <translation>Suma de restos[6]</translation>
    </message>
    <message>
        <source>%1 - Sum of Remainder[10] Trendline</source>
        <translation>%1 - Tendencia de la suma de restos[10]</translation>
    </message>
    <message>
        <source>Sum of Remainder[10]</source>
        <translation>Suma de restos[10]</translation>
    </message>
    <message>
        <source>Sum of Numbers</source>
        <translation>Suma de los números</translation>
    </message>
    <message>
        <source>Same Units Num</source>
        <translation>Misma terminación</translation>
    </message>
    <message>
        <source>Small/Middle/Large</source>
        <translation>Bajos/Medios/Altos</translation>
    </message>
    <message>
        <source>Max. Adjacent  Span</source>
        <translation>Distancia  máx.</translation>
    </message>
    <message>
        <source>Base Analysis</source>
        <translation>Análisis base</translation>
    </message>
    <message>
        <source>Big/Small</source>
        <translation>Altos/Bajos</translation>
    </message>
    <message>
        <source>Odd/Even</source>
        <translation>Impares/Pares</translation>
    </message>
    <message>
        <source>Adjacent Span</source>
        <translation>Distancias</translation>
    </message>
    <message>
        <source>Sum of Remainder[N]</source>
        <translation>Suma de restos[N]</translation>
    </message>
    <message>
        <source>Num Units</source>
        <translation>Terminaciones</translation>
    </message>
    <message>
        <source>Pairs</source>
        <translation>Parejas</translation>
    </message>
    <message>
        <source>Triples</source>
        <translation>Tríos</translation>
    </message>
    <message>
        <source>Companions</source>
        <translation>Compañeros</translation>
    </message>
    <message>
        <source>Second Drum</source>
        <translation>Segundo bombo</translation>
    </message>
    <message>
        <source>Second Drum Pairs</source>
        <translation>Parejas 2º bombo</translation>
    </message>
    <message>
        <source>Tier</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Ways</source>
        <translation>Formas</translation>
    </message>
    <message>
        <source>1 in</source>
        <translation>1 entre</translation>
    </message>
    <message>
        <source>Prize</source>
        <translation>Premio</translation>
    </message>
    <message>
        <source>Expected value</source>
        <translation>Valor esperado</translation>
    </message>
    <message>
        <source>Tickets</source>
        <translation>Boletos</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coste</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Ganado</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>Draws</source>
        <translation>Sorteos</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Stored</source>
        <translation>Guardados</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Balance after each draw</source>
        <translation>Saldo tras cada sorteo</translation>
    </message>
    <message>
        <source>Filter Option</source>
        <translation>Opción de filtrado</translation>
    </message>
    <message>
        <source>Draws Removed</source>
        <translation>Sorteos quitados</translation>
    </message>
    <message>
        <source>Combinations Removed</source>
        <translation>Combinaciones quitadas</translation>
    </message>
</context>
<context>
    <name>Backtest</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>All options: kept</source>
        <translation>Todas las opciones: quedan</translation>
    </message>
    <message>
        <source>Kept draws / chance</source>
        <translation>Sorteos que quedan / azar</translation>
    </message>
</context>
<context>
    <name>BundledHelp</name>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2</source>
        <translation>No se puede escribir el archivo %1: %2</translation>
    </message>
</context>
<context>
    <name>CatalogueEntry</name>
    <message>
        <source>The short name %1 is not 1 to %2 letters, digits and underscores starting with a letter.</source>
        <translation>El nombre corto %1 no consta de 1 a %2 letras, cifras y guiones bajos empezando por una letra.</translation>
    </message>
    <message>
        <source>The short name %1 starts as the names of the program&apos;s own tables do (kw_, sqlite_).</source>
        <translation>El nombre corto %1 empieza como los nombres de las tablas propias del programa (kw_, sqlite_).</translation>
    </message>
    <message>
        <source>The short name %1 is taken: %2 has it.</source>
        <translation>El nombre corto %1 ya está en uso: lo tiene %2.</translation>
    </message>
    <message>
        <source>The game has no name.</source>
        <translation>El juego no tiene nombre.</translation>
    </message>
    <message>
        <source>The name %1 is taken: %2 has it.</source>
        <translation>El nombre %1 ya está en uso: lo tiene %2.</translation>
    </message>
    <message>
        <source>No game can have this shape: %1.</source>
        <translation>Ningún juego puede tener este formato: %1.</translation>
    </message>
</context>
<context>
    <name>CountWord</name>
    <message>
        <source>no</source>
        <translation>cero</translation>
    </message>
    <message>
        <source>one</source>
        <translation>uno</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dos</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tres</translation>
    </message>
    <message>
        <source>four</source>
        <translation>cuatro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinco</translation>
    </message>
    <message>
        <source>six</source>
        <translation>seis</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>siete</translation>
    </message>
</context>
<context>
    <name>DrawCheck</name>
    <message>
        <source>%1: %2 stored draws are damaged and left out: %3; and %4 more</source>
        <translation>%1: %2 sorteos guardados están dañados y se omiten: %3; y %4 más</translation>
    </message>
    <message>
        <source>%1: %2 stored draw is damaged and left out: %3</source>
        <translation>%1: %2 sorteo guardado está dañado y se omite: %3</translation>
    </message>
    <message>
        <source>%1: %2 stored draws are damaged and left out: %3</source>
        <translation>%1: %2 sorteos guardados están dañados y se omiten: %3</translation>
    </message>
</context>
<context>
    <name>DrawGap</name>
    <message>
        <source>No draws between %1 and %2: about %3 is missing. Import a file that holds them to fill the gap.</source>
        <translation>No hay sorteos entre %1 y %2: falta aproximadamente %3. Importe un archivo que lo contenga para cubrir el hueco.</translation>
    </message>
    <message>
        <source>No draws between %1 and %2: about %3 are missing. Import a file that holds them to fill the gap.</source>
        <translation>No hay sorteos entre %1 y %2: faltan unos %3. Importe un archivo que los contenga para cubrir el hueco.</translation>
    </message>
</context>
<context>
    <name>DrawImport</name>
    <message>
        <source>1 draw</source>
        <translation>1 sorteo</translation>
    </message>
    <message>
        <source>%L1 draws</source>
        <translation>%L1 sorteos</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>No se puede leer el archivo %1: %2</translation>
    </message>
    <message>
        <source>%1: %2; nothing was imported.</source>
        <translation>%1: %2; no se ha importado nada.</translation>
    </message>
    <message>
        <source>Imported %1 into %2; skipped %3 already stored.</source>
        <translation>Importados en %2: %1; omitidos por estar ya guardados: %3.</translation>
    </message>
    <message>
        <source>Imported %1 into %2.</source>
        <translation>Importados en %2: %1.</translation>
    </message>
    <message>
        <source>Import Draws</source>
        <translation>Importar sorteos</translation>
    </message>
    <message>
        <source>Draw files (*.csv);;All files (*)</source>
        <translation>Archivos de sorteos (*.csv);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>ExternalOpener</name>
    <message>
        <source>No program on this computer opens %1. Open it in a web browser or mail program by hand.</source>
        <translation>Ningún programa de este ordenador abre %1. Ábralo a mano en un navegador web o en un programa de correo.</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>A file already exists there. 
Do you really want to replace it?  </source>
        <translation>Ya existe un archivo con ese nombre. 
¿Desea reemplazarlo?  </translation>
    </message>
</context>
<context>
    <name>FilterRows</name>
    <message>
        <source>Odd Count</source>
        <translation>Nº de impares</translation>
    </message>
    <message>
        <source>Odd Count Option</source>
        <translation>Opción nº de impares</translation>
    </message>
    <message>
        <source>How many of the six numbers are odd (0 to 6).</source>
        <translation>Cuántos de los seis números son impares (0 a 6).</translation>
    </message>
    <message>
        <source>Big Count</source>
        <translation>Nº de altos</translation>
    </message>
    <message>
        <source>Big Count Option</source>
        <translation>Opción nº de altos</translation>
    </message>
    <message>
        <source>How many of the six numbers are big: in the upper half of the game&apos;s numbers (25 to 49 in a game of 49).</source>
        <translation>Cuántos de los seis números son altos: de la mitad superior de los números del juego (del 25 al 49 en un juego de 49).</translation>
    </message>
    <message>
        <source>Prime Count</source>
        <translation>Nº de primos</translation>
    </message>
    <message>
        <source>Prime Count Option</source>
        <translation>Opción nº de primos</translation>
    </message>
    <message>
        <source>How many of the six numbers are primes, 1 counted as one (1, 2, 3, 5, 7, 11, 13 ...).</source>
        <translation>Cuántos de los seis números son primos, contando el 1 como primo (1, 2, 3, 5, 7, 11, 13 ...).</translation>
    </message>
    <message>
        <source>Max. Number</source>
        <translation>Número máx.</translation>
    </message>
    <message>
        <source>Max. Number Option</source>
        <translation>Opción número máx.</translation>
    </message>
    <message>
        <source>The largest of the six numbers.</source>
        <translation>El mayor de los seis números.</translation>
    </message>
    <message>
        <source>Min. Number</source>
        <translation>Número mín.</translation>
    </message>
    <message>
        <source>Min. Number Option</source>
        <translation>Opción número mín.</translation>
    </message>
    <message>
        <source>The smallest of the six numbers.</source>
        <translation>El menor de los seis números.</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Sum Option</source>
        <translation>Opción suma</translation>
    </message>
    <message>
        <source>The sum of the six numbers: 120-180 keeps the sums from 120 to 180.</source>
        <translation>La suma de los seis números: 120-180 deja las sumas de 120 a 180.</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Average Option</source>
        <translation>Opción media</translation>
    </message>
    <message>
        <source>The average of the six numbers, rounded to a whole number.</source>
        <translation>La media de los seis números, redondeada a un número entero.</translation>
    </message>
    <message>
        <source>Max. Span</source>
        <translation>Amplitud</translation>
    </message>
    <message>
        <source>Max. Span Option</source>
        <translation>Opción amplitud</translation>
    </message>
    <message>
        <source>The largest of the six numbers less the smallest.</source>
        <translation>El mayor de los seis números menos el menor.</translation>
    </message>
    <message>
        <source>Serial Num Count</source>
        <translation>Nº consecutivos</translation>
    </message>
    <message>
        <source>Serial Number Count Option</source>
        <translation>Opción nº de consecutivos</translation>
    </message>
    <message>
        <source>How many of the six numbers have a neighbour one apart among them: 5 6 7 and 20 21 give 5.</source>
        <translation>Cuántos de los seis números tienen entre ellos un vecino a una unidad: 5 6 7 y 20 21 dan 5.</translation>
    </message>
    <message>
        <source>Same Units Count</source>
        <translation>Nº misma term.</translation>
    </message>
    <message>
        <source>Same Units Count Option</source>
        <translation>Opción nº de misma terminación</translation>
    </message>
    <message>
        <source>How many of the six numbers share their last digit with another of them: 3 13 23 give 3.</source>
        <translation>Cuántos de los seis números comparten su última cifra con otro de ellos: 3 13 23 dan 3.</translation>
    </message>
    <message>
        <source>Serial Num Group</source>
        <translation>Grupos consec.</translation>
    </message>
    <message>
        <source>Serial Number Group Count Option</source>
        <translation>Opción nº de grupos consecutivos</translation>
    </message>
    <message>
        <source>How many runs of consecutive numbers the six hold: 5 6 7 and 20 21 are 2 runs.</source>
        <translation>Cuántas series de números consecutivos hay entre los seis: 5 6 7 y 20 21 son 2 series.</translation>
    </message>
    <message>
        <source>Same Units Group</source>
        <translation>Grupos m. term.</translation>
    </message>
    <message>
        <source>Same Units Group Count Option</source>
        <translation>Opción nº de grupos de misma terminación</translation>
    </message>
    <message>
        <source>How many last digits are shared by two or more of the six numbers: 3 13 and 7 27 give 2.</source>
        <translation>Cuántas últimas cifras comparten dos o más de los seis números: 3 13 y 7 27 dan 2.</translation>
    </message>
    <message>
        <source>AC Value</source>
        <translation>Valor AC</translation>
    </message>
    <message>
        <source>AC Value Option</source>
        <translation>Opción valor AC</translation>
    </message>
    <message>
        <source>Arithmetic complexity: how many different differences the 15 pairs of the six numbers have, less 5 (0 to 10).</source>
        <translation>Complejidad aritmética: cuántas diferencias distintas tienen los 15 pares de los seis números, menos 5 (0 a 10).</translation>
    </message>
    <message>
        <source>Max. Adjacent Span</source>
        <translation>Distancia máx.</translation>
    </message>
    <message>
        <source>Max. Adjacent Span Option</source>
        <translation>Opción distancia máx.</translation>
    </message>
    <message>
        <source>The largest gap between two numbers next to each other, the six in ascending order.</source>
        <translation>La mayor distancia entre dos números contiguos, con los seis en orden ascendente.</translation>
    </message>
    <message>
        <source>Min. Adjacent Span</source>
        <translation>Distancia mín.</translation>
    </message>
    <message>
        <source>Min. Adjacent Span Option</source>
        <translation>Opción distancia mín.</translation>
    </message>
    <message>
        <source>The smallest gap between two numbers next to each other, the six in ascending order.</source>
        <translation>La menor distancia entre dos números contiguos, con los seis en orden ascendente.</translation>
    </message>
    <message>
        <source>Adjacent Span Count</source>
        <translation>Nº de distancias</translation>
    </message>
    <message>
        <source>Adjacent Span Count Option</source>
        <translation>Opción nº de distancias</translation>
    </message>
    <message>
        <source>How many different gaps the five pairs of numbers next to each other have (1 to 5).</source>
        <translation>Cuántas distancias distintas tienen los cinco pares de números contiguos (1 a 5).</translation>
    </message>
    <message>
        <source>0/012 Count</source>
        <translation>Nº 0/012</translation>
    </message>
    <message>
        <source>0 Type Count Option</source>
        <translation>Opción nº de tipo 0</translation>
    </message>
    <message>
        <source>How many of the six numbers leave 0 when divided by 3: 3, 6, 9 ...</source>
        <translation>Cuántos de los seis números dejan resto 0 al dividirlos por 3: 3, 6, 9 ...</translation>
    </message>
    <message>
        <source>1/012 Count</source>
        <translation>Nº 1/012</translation>
    </message>
    <message>
        <source>1 Type Count Option</source>
        <translation>Opción nº de tipo 1</translation>
    </message>
    <message>
        <source>How many of the six numbers leave 1 when divided by 3: 1, 4, 7 ...</source>
        <translation>Cuántos de los seis números dejan resto 1 al dividirlos por 3: 1, 4, 7 ...</translation>
    </message>
    <message>
        <source>2/012 Count</source>
        <translation>Nº 2/012</translation>
    </message>
    <message>
        <source>2 Type Count Option</source>
        <translation>Opción nº de tipo 2</translation>
    </message>
    <message>
        <source>How many of the six numbers leave 2 when divided by 3: 2, 5, 8 ...</source>
        <translation>Cuántos de los seis números dejan resto 2 al dividirlos por 3: 2, 5, 8 ...</translation>
    </message>
    <message>
        <source>Sum of R[3]</source>
        <translation>Suma R[3]</translation>
    </message>
    <message>
        <source>Sum of Remainder[3] Option</source>
        <translation>Opción suma de restos[3]</translation>
    </message>
    <message>
        <source>The sum of what each of the six numbers leaves when divided by 3.</source>
        <translation>La suma de los restos de dividir cada uno de los seis números por 3.</translation>
    </message>
    <message>
        <source>Sum of R[4]</source>
        <translation>Suma R[4]</translation>
    </message>
    <message>
        <source>Sum of Remainder[4] Option</source>
        <translation>Opción suma de restos[4]</translation>
    </message>
    <message>
        <source>The sum of what each of the six numbers leaves when divided by 4.</source>
        <translation>La suma de los restos de dividir cada uno de los seis números por 4.</translation>
    </message>
    <message>
        <source>Sum of R[5]</source>
        <translation>Suma R[5]</translation>
    </message>
    <message>
        <source>Sum of Remainder[5] Option</source>
        <translation>Opción suma de restos[5]</translation>
    </message>
    <message>
        <source>The sum of what each of the six numbers leaves when divided by 5.</source>
        <translation>La suma de los restos de dividir cada uno de los seis números por 5.</translation>
    </message>
    <message>
        <source>Sum of R[6]</source>
        <translation>Suma R[6]</translation>
    </message>
    <message>
        <source>Sum of Remainder[6] Option</source>
        <translation>Opción suma de restos[6]</translation>
    </message>
    <message>
        <source>The sum of what each of the six numbers leaves when divided by 6.</source>
        <translation>La suma de los restos de dividir cada uno de los seis números por 6.</translation>
    </message>
    <message>
        <source>Sum of R[10]</source>
        <translation>Suma R[10]</translation>
    </message>
    <message>
        <source>Sum of Remainder[10] Option</source>
        <translation>Opción suma de restos[10]</translation>
    </message>
    <message>
        <source>The sum of the last digits of the six numbers.</source>
        <translation>La suma de las últimas cifras de los seis números.</translation>
    </message>
    <message>
        <source>L/SML Count</source>
        <translation>Nº A/BMA</translation>
    </message>
    <message>
        <source>Large (SML) Count Option</source>
        <translation>Opción nº de altos (BMA)</translation>
    </message>
    <message>
        <source>How many of the six numbers are large: in the top third of the game&apos;s numbers (34 to 49 in a game of 49).</source>
        <translation>Cuántos de los seis números son altos: del tercio superior de los números del juego (del 34 al 49 en un juego de 49).</translation>
    </message>
    <message>
        <source>M/SML Count</source>
        <translation>Nº M/BMA</translation>
    </message>
    <message>
        <source>Middle (SML) Count Option</source>
        <translation>Opción nº de medios (BMA)</translation>
    </message>
    <message>
        <source>How many of the six numbers are middle: in the middle third of the game&apos;s numbers (17 to 33 in a game of 49).</source>
        <translation>Cuántos de los seis números son medios: del tercio central de los números del juego (del 17 al 33 en un juego de 49).</translation>
    </message>
    <message>
        <source>S/SML Count</source>
        <translation>Nº B/BMA</translation>
    </message>
    <message>
        <source>Small (SML) Count Option</source>
        <translation>Opción nº de bajos (BMA)</translation>
    </message>
    <message>
        <source>How many of the six numbers are small: in the bottom third of the game&apos;s numbers (1 to 16 in a game of 49).</source>
        <translation>Cuántos de los seis números son bajos: del tercio inferior de los números del juego (del 1 al 16 en un juego de 49).</translation>
    </message>
    <message>
        <source>Sum Units</source>
        <translation>Term. suma</translation>
    </message>
    <message>
        <source>Sum Units Option</source>
        <translation>Opción terminación de la suma</translation>
    </message>
    <message>
        <source>The last digit of the sum of the six numbers.</source>
        <translation>La última cifra de la suma de los seis números.</translation>
    </message>
    <message>
        <source>Adv Numbers</source>
        <translation>Núm. avanz.</translation>
    </message>
    <message>
        <source>Advanced Numbers Option</source>
        <translation>Opción números avanzados</translation>
    </message>
    <message>
        <source>Groups of numbers you choose, each with how many of them a combination must hold: 03,11,25|2-3 asks for two or three of 3, 11 and 25.</source>
        <translation>Grupos de números que usted elige, cada uno con cuántos de ellos debe llevar una combinación: 03,11,25|2-3 pide dos o tres de 3, 11 y 25.</translation>
    </message>
    <message>
        <source>Delete Past Num(=6)</source>
        <translation>Quitar pasados(=6)</translation>
    </message>
    <message>
        <source>Removes the combinations that are one of the latest draws (as many as Latest says).</source>
        <translation>Quita las combinaciones que son uno de los últimos sorteos (tantos como indique Últimos).</translation>
    </message>
    <message>
        <source>Delete Past Num(&gt;=5)</source>
        <translation>Quitar pasados(&gt;=5)</translation>
    </message>
    <message>
        <source>Removes the combinations that share 5 or more numbers with one of the latest draws.</source>
        <translation>Quita las combinaciones que comparten 5 o más números con uno de los últimos sorteos.</translation>
    </message>
    <message>
        <source>Delete Past Num(&gt;=4)</source>
        <translation>Quitar pasados(&gt;=4)</translation>
    </message>
    <message>
        <source>Removes the combinations that share 4 or more numbers with one of the latest draws.</source>
        <translation>Quita las combinaciones que comparten 4 o más números con uno de los últimos sorteos.</translation>
    </message>
    <message>
        <source>Delete Past Num(&gt;=3)</source>
        <translation>Quitar pasados(&gt;=3)</translation>
    </message>
    <message>
        <source>Removes the combinations that share 3 or more numbers with one of the latest draws.</source>
        <translation>Quita las combinaciones que comparten 3 o más números con uno de los últimos sorteos.</translation>
    </message>
    <message>
        <source>Number Units</source>
        <translation>Terminaciones</translation>
    </message>
    <message>
        <source>Number Units Option</source>
        <translation>Opción terminaciones</translation>
    </message>
    <message>
        <source>Last digits: for a set of digits, how many different ones of them the last digits of the six numbers may show. 1,3,5|0 keeps the combinations without a number ending in 1, 3 or 5.</source>
        <translation>Últimas cifras: para un conjunto de cifras, cuántas distintas de ellas pueden mostrar las últimas cifras de los seis números. 1,3,5|0 deja las combinaciones sin ningún número terminado en 1, 3 o 5.</translation>
    </message>
    <message>
        <source>Second Drum</source>
        <translation>Segundo bombo</translation>
    </message>
    <message>
        <source>Second Drum Option</source>
        <translation>Opción segundo bombo</translation>
    </message>
    <message>
        <source>The second drum&apos;s numbers a ticket may hold: a ticket stays when all its numbers of the second drum are in the list.</source>
        <translation>Los números del segundo bombo que puede llevar un boleto: un boleto se queda cuando todos sus números del segundo bombo están en la lista.</translation>
    </message>
    <message>
        <source>Delete Past Num(=%1)</source>
        <translation>Quitar pasados(=%1)</translation>
    </message>
    <message>
        <source>Delete Past Num(&gt;=%1)</source>
        <translation>Quitar pasados(&gt;=%1)</translation>
    </message>
    <message>
        <source>Removes the combinations that share %1 or more numbers with one of the latest draws.</source>
        <translation>Quita las combinaciones que comparten %1 o más números con uno de los últimos sorteos.</translation>
    </message>
</context>
<context>
    <name>Filtration</name>
    <message>
        <source>The result is empty: make combinations with Select &gt;&gt; first.</source>
        <translation>El resultado está vacío: primero genere combinaciones con Seleccionar &gt;&gt;.</translation>
    </message>
    <message>
        <source>You haven&apos;t finished the first step. Please select numbers before you filter. </source>
        <translation>No ha terminado el primer paso. Seleccione números antes de filtrar. </translation>
    </message>
</context>
<context>
    <name>GameHistories</name>
    <message>
        <source>No draws yet: import or update</source>
        <translation>Aún no hay sorteos: importe o actualice</translation>
    </message>
</context>
<context>
    <name>InstanceLock</name>
    <message>
        <source>Kestrelwing is already open on this folder (process %1):
%2

Use that window, or close it before you start the program on this folder again.</source>
        <translation>Kestrelwing ya está abierto en esta carpeta (proceso %1):
%2

Use esa ventana, o ciérrela antes de volver a iniciar el programa en esta carpeta.</translation>
    </message>
    <message>
        <source>Kestrelwing is already open on this folder:
%1

Use that window, or close it before you start the program on this folder again.</source>
        <translation>Kestrelwing ya está abierto en esta carpeta:
%1

Use esa ventana, o ciérrela antes de volver a iniciar el programa en esta carpeta.</translation>
    </message>
</context>
<context>
    <name>LotterySet</name>
    <message>
        <source>No game is loaded.</source>
        <translation>No hay ningún juego cargado.</translation>
    </message>
    <message>
        <source>The game %1 is no longer in the game catalogue of %2.</source>
        <translation>El juego %1 ya no está en el catálogo de juegos de %2.</translation>
    </message>
    <message>
        <source>%1 has draws, so it keeps its shape: a game that draws another shape is a new game, to be added beside it.</source>
        <translation>%1 tiene sorteos, así que conserva su formato: un juego que sortea con otro formato es un juego nuevo, que se añade junto a él.</translation>
    </message>
</context>
<context>
    <name>MainActions</name>
    <message>
        <source>Options (&amp;O)...</source>
        <translation>Opciones (&amp;O)...</translation>
    </message>
    <message>
        <source>My Lottery(&amp;M)</source>
        <translation>Mi lotería(&amp;M)</translation>
    </message>
    <message>
        <source>Analysis(&amp;A)</source>
        <translation>Análisis(&amp;A)</translation>
    </message>
    <message>
        <source>Filtration(&amp;F)</source>
        <translation>Filtrado(&amp;F)</translation>
    </message>
    <message>
        <source>Tools(&amp;T)</source>
        <translation>Herramientas(&amp;T)</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>Ayuda(&amp;Y)</translation>
    </message>
    <message>
        <source>Lottery Set (&amp;L)</source>
        <translation>Elegir lotería (&amp;L)</translation>
    </message>
    <message>
        <source>Edit Winning Number (&amp;N)</source>
        <translation>Editar números ganadores (&amp;N)</translation>
    </message>
    <message>
        <source>Import Draws (&amp;I)...</source>
        <translation>Importar sorteos (&amp;I)...</translation>
    </message>
    <message>
        <source>Import Official Results File (&amp;O)...</source>
        <translation>Importar archivo de resultados oficiales (&amp;O)...</translation>
    </message>
    <message>
        <source>Save (&amp;S)</source>
        <translation>Guardar (&amp;G)</translation>
    </message>
    <message>
        <source>Print Current View (&amp;N)</source>
        <translation>Imprimir vista actual (&amp;V)</translation>
    </message>
    <message>
        <source>Print All (&amp;A)</source>
        <translation>Imprimir todo (&amp;T)</translation>
    </message>
    <message>
        <source>Exit (&amp;E)</source>
        <translation>Salir (&amp;S)</translation>
    </message>
    <message>
        <source>Base Analysis (&amp;B)</source>
        <translation>Análisis base (&amp;B)</translation>
    </message>
    <message>
        <source>Advanced Analysis (&amp;A)</source>
        <translation>Análisis avanzado (&amp;A)</translation>
    </message>
    <message>
        <source>Statistical Analysis (&amp;S)</source>
        <translation>Análisis estadístico (&amp;E)</translation>
    </message>
    <message>
        <source>Trendline Analysis (&amp;T)</source>
        <translation>Análisis de tendencia (&amp;T)</translation>
    </message>
    <message>
        <source>Frequency Analysis (&amp;F)</source>
        <translation>Análisis de frecuencia (&amp;F)</translation>
    </message>
    <message>
        <source>Filtration (&amp;F)</source>
        <translation>Filtrado (&amp;F)</translation>
    </message>
    <message>
        <source>Data Download (&amp;D)</source>
        <translation>Descarga de datos (&amp;D)</translation>
    </message>
    <message>
        <source>Update from Official Results (&amp;U)...</source>
        <translation>Actualizar resultados oficiales (&amp;U)...</translation>
    </message>
    <message>
        <source>My Tickets</source>
        <translation>Mis boletos</translation>
    </message>
    <message>
        <source>Odds...</source>
        <translation>Probabilidades...</translation>
    </message>
    <message>
        <source>Help (&amp;H)</source>
        <translation>Ayuda (&amp;Y)</translation>
    </message>
    <message>
        <source>Our Web (&amp;W)</source>
        <translation>Nuestra web (&amp;W)</translation>
    </message>
    <message>
        <source>About (&amp;A)</source>
        <translation>Acerca de (&amp;A)</translation>
    </message>
    <message>
        <source>Print (&amp;P)</source>
        <translation>Imprimir (&amp;P)</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Lottery</source>
        <translation>Lotería</translation>
    </message>
    <message>
        <source>Lottery Set</source>
        <translation>Elegir lotería</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Base Analysis</source>
        <translation>Análisis base</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Advanced Analysis</source>
        <translation>Análisis avanzado</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadística</translation>
    </message>
    <message>
        <source>Statistical Analysis</source>
        <translation>Análisis estadístico</translation>
    </message>
    <message>
        <source>Trendline</source>
        <translation>Tendencia</translation>
    </message>
    <message>
        <source>Trendline Analysis</source>
        <translation>Análisis de tendencia</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Frequency Analysis</source>
        <translation>Análisis de frecuencia</translation>
    </message>
    <message>
        <source>Filtration</source>
        <translation>Filtrado</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>Odds</name>
    <message>
        <source>One ticket of %1 on one draw.</source>
        <translation>Un boleto de %1 en un sorteo.</translation>
    </message>
    <message>
        <source>The %1 tickets of %2 played together on one draw of %3: a tier&apos;s probability is the tickets expected in it, and that of Any prize the chance that at least one of them wins.</source>
        <translation>Los %1 boletos de %2 jugados juntos en un sorteo de %3: la probabilidad de una categoría es el número de boletos esperado en ella, y la de Cualquier premio, la probabilidad de que gane al menos uno de ellos.</translation>
    </message>
    <message>
        <source>No ticket price is set (My Tickets, Price and Prizes), so the return is not known.</source>
        <translation>No hay precio del boleto (Mis boletos, Precio y premios), así que no se conoce el retorno.</translation>
    </message>
    <message>
        <source>The ticket costs %1 and wins %2 on average.</source>
        <translation>El boleto cuesta %1 y gana %2 de media.</translation>
    </message>
    <message>
        <source>The tickets cost %1 and win %2 on average.</source>
        <translation>Los boletos cuestan %1 y ganan %2 de media.</translation>
    </message>
    <message>
        <source>A tier without a prize counts 0.</source>
        <translation>Una categoría sin premio cuenta 0.</translation>
    </message>
    <message>
        <source>Any prize</source>
        <translation>Cualquier premio</translation>
    </message>
    <message>
        <source>Return per unit staked</source>
        <translation>Retorno por unidad apostada</translation>
    </message>
</context>
<context>
    <name>OfficialFormat</name>
    <message>
        <source>BCLC Lotto 6/49 (649.csv 649.zip *.csv *.zip)</source>
        <translation>BCLC Lotto 6/49 (649.csv 649.zip *.csv *.zip)</translation>
    </message>
    <message>
        <source>UK National Lottery draw history (*.csv)</source>
        <translation>Historial de sorteos de la UK National Lottery (*.csv)</translation>
    </message>
    <message>
        <source>CAIXA Mega-Sena results (*.json)</source>
        <translation>Resultados de Mega-Sena de CAIXA (*.json)</translation>
    </message>
    <message>
        <source>Tattslotto results (*.csv)</source>
        <translation>Resultados de Tattslotto (*.csv)</translation>
    </message>
    <message>
        <source>lotto.pl results (*.json)</source>
        <translation>Resultados de lotto.pl (*.json)</translation>
    </message>
    <message>
        <source>Lotto Texas winning numbers (*.csv)</source>
        <translation>Números ganadores de Lotto Texas (*.csv)</translation>
    </message>
    <message>
        <source>dhlottery Lotto 6/45 results (*.json)</source>
        <translation>Resultados de Lotto 6/45 de dhlottery (*.json)</translation>
    </message>
    <message>
        <source>New York State Powerball or Mega Millions winning numbers (*.csv)</source>
        <translation>Números ganadores de Powerball o Mega Millions del estado de Nueva York (*.csv)</translation>
    </message>
    <message>
        <source>BCLC Lotto Max (LOTTOMAX.csv LOTTOMAX.zip *.csv *.zip)</source>
        <translation>BCLC Lotto Max (LOTTOMAX.csv LOTTOMAX.zip *.csv *.zip)</translation>
    </message>
    <message>
        <source>FDJ EuroMillions results (euromillions_*.csv euromillions_*.zip *.csv *.zip)</source>
        <translation>Resultados de EuroMillions de FDJ (euromillions_*.csv euromillions_*.zip *.csv *.zip)</translation>
    </message>
    <message>
        <source>CAIXA Mega-Sena workbook (Mega-Sena.xlsx *.xlsx)</source>
        <translation>Libro de Mega-Sena de CAIXA (Mega-Sena.xlsx *.xlsx)</translation>
    </message>
    <message>
        <source>CAIXA Mega-Sena old results page (D_MEGA.HTM D_megase.zip *.htm *.HTM *.zip)</source>
        <translation>Antigua página de resultados de Mega-Sena de CAIXA (D_MEGA.HTM D_megase.zip *.htm *.HTM *.zip)</translation>
    </message>
</context>
<context>
    <name>OfficialImport</name>
    <message>
        <source>Results files, format told by the content (%1)</source>
        <translation>Archivos de resultados, formato según el contenido (%1)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>All files, format told by the content (*)</source>
        <translation>Todos los archivos, formato según el contenido (*)</translation>
    </message>
    <message>
        <source>Import Official Results File</source>
        <translation>Importar archivo de resultados oficiales</translation>
    </message>
</context>
<context>
    <name>OfficialUpdate</name>
    <message>
        <source>%1; nothing was stored</source>
        <translation>%1; no se ha guardado nada</translation>
    </message>
    <message>
        <source>This is a %1 file. Switch to %2 to import it.</source>
        <translation>Es un archivo de %1. Cambie a %2 para importarlo.</translation>
    </message>
    <message>
        <source>This is a %1 file, and no game of the catalogue takes its results.</source>
        <translation>Es un archivo de %1, y ningún juego del catálogo admite sus resultados.</translation>
    </message>
    <message>
        <source>up to date</source>
        <translation>al día</translation>
    </message>
    <message>
        <source>added 1 draw</source>
        <translation>añadido 1 sorteo</translation>
    </message>
    <message>
        <source>added %1 draws</source>
        <translation>añadidos %1 sorteos</translation>
    </message>
    <message>
        <source>the file is a web page, not results: save the results file the operator&apos;s page offers, not the page</source>
        <translation>el archivo es una página web, no resultados: guarde el archivo de resultados que ofrece la página del operador, no la página</translation>
    </message>
    <message>
        <source>the file is in none of the results formats (%1)</source>
        <translation>el archivo no está en ninguno de los formatos de resultados (%1)</translation>
    </message>
    <message>
        <source>not asked: the update was stopped</source>
        <translation>no consultado: se detuvo la actualización</translation>
    </message>
</context>
<context>
    <name>OptionFiles</name>
    <message>
        <source>This filter file is for a game of %1; the current game is %2.</source>
        <translation>Este archivo de filtros es para un juego de %1; el juego actual es %2.</translation>
    </message>
    <message>
        <source>This file names no game on its second line: it is no selection or filter file of this program.</source>
        <translation>Este archivo no nombra ningún juego en su segunda línea: no es un archivo de selección ni de filtros de este programa.</translation>
    </message>
    <message>
        <source>This file was saved for a game of numbers 1..%1, and the current game draws from 1..%2: open a file saved for this game.</source>
        <translation>Este archivo se guardó para un juego de números 1..%1, y el juego actual sortea de 1..%2: abra un archivo guardado para este juego.</translation>
    </message>
</context>
<context>
    <name>PanelOutput</name>
    <message>
        <source>Save Base Analysis</source>
        <translation>Guardar análisis base</translation>
    </message>
    <message>
        <source>Save Statistical Analysis</source>
        <translation>Guardar análisis estadístico</translation>
    </message>
    <message>
        <source>Save Trendline Analysis</source>
        <translation>Guardar análisis de tendencia</translation>
    </message>
    <message>
        <source>Save Frequency Analysis</source>
        <translation>Guardar análisis de frecuencia</translation>
    </message>
    <message>
        <source>Save Filter Result</source>
        <translation>Guardar resultado del filtrado</translation>
    </message>
    <message>
        <source>Save Advanced Analysis</source>
        <translation>Guardar análisis avanzado</translation>
    </message>
</context>
<context>
    <name>PrintPreview</name>
    <message>
        <source>The report could not be printed on %1.</source>
        <translation>No se pudo imprimir el informe en %1.</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
</context>
<context>
    <name>ResultGrid</name>
    <message>
        <source>Serial</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>Drawings</source>
        <translation>Números</translation>
    </message>
</context>
<context>
    <name>Selection</name>
    <message>
        <source>The count of selected numbers shouldn&apos;t be less than %1. </source>
        <translation>La cantidad de números seleccionados no debe ser menor que %1. </translation>
    </message>
    <message>
        <source>Please select %1-%2 numbers when using a wheel.</source>
        <translation>Con un sistema reducido, seleccione de %1 a %2 números.</translation>
    </message>
    <message>
        <source>The count of selected numbers of the second drum shouldn&apos;t be less than %1.</source>
        <translation>La cantidad de números seleccionados del segundo bombo no debe ser menor que %1.</translation>
    </message>
    <message>
        <source>The result holds fewer combinations than the number of random draws asked for.</source>
        <translation>El resultado tiene menos combinaciones que el número de sorteos al azar pedidos.</translation>
    </message>
    <message>
        <source>The golden-number condition is not valid.</source>
        <translation>La condición de números de oro no es válida.</translation>
    </message>
    <message>
        <source>Golden Num has no group of golden numbers yet. Press Set beside it to choose them, or choose All for every combination of the pool.</source>
        <translation>Núm. de oro aún no tiene ningún grupo de números de oro. Pulse Fijar, a su lado, para elegirlos, o elija Todos para todas las combinaciones del grupo.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Golden Num</source>
        <translation>Núm. de oro</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Al azar</translation>
    </message>
    <message>
        <source>Random Draws</source>
        <translation>Sorteos al azar</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Sistema reducido</translation>
    </message>
</context>
<context>
    <name>TicketPlaying</name>
    <message>
        <source>Recorded %1 for %2 from %3</source>
        <translation>Registrados %1 para %2 desde el %3</translation>
    </message>
    <message>
        <source>ticket</source>
        <translation>boleto</translation>
    </message>
    <message>
        <source>tickets</source>
        <translation>boletos</translation>
    </message>
    <message>
        <source>1 draw</source>
        <translation>1 sorteo</translation>
    </message>
    <message>
        <source>%1 draws</source>
        <translation>%1 sorteos</translation>
    </message>
</context>
<context>
    <name>Tickets</name>
    <message>
        <source>%1+B%2</source>
        <translation>%1+C%2</translation>
    </message>
    <message>
        <source>%1+%2B%3</source>
        <translation>%1+%2C%3</translation>
    </message>
    <message>
        <source>%1 number</source>
        <translation>%1 número</translation>
    </message>
    <message>
        <source>%1 numbers</source>
        <translation>%1 números</translation>
    </message>
    <message>
        <source>%1 or %2 number</source>
        <translation>%1 o %2 número</translation>
    </message>
    <message>
        <source>%1 or %2 numbers</source>
        <translation>%1 o %2 números</translation>
    </message>
    <message>
        <source>%1 to %2 numbers</source>
        <translation>de %1 a %2 números</translation>
    </message>
    <message>
        <source>%1 + bonus</source>
        <translation>%1 + complementario</translation>
    </message>
    <message>
        <source>%1 + %2 bonus numbers</source>
        <translation>%1 + %2 complementarios</translation>
    </message>
    <message>
        <source>%1, none of the second drum</source>
        <translation>%1, ninguno del segundo bombo</translation>
    </message>
    <message>
        <source>%1 + %2 of the second drum</source>
        <translation>%1 + %2 del segundo bombo</translation>
    </message>
    <message>
        <source>%1 holds more than %2 tickets, the most a set may hold; no ticket was recorded.</source>
        <translation>%1 contiene más de %2 boletos, el máximo que admite un conjunto; no se ha registrado ningún boleto.</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>No se puede abrir %1</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>No se puede leer %1</translation>
    </message>
    <message>
        <source>%1 holds no ticket.</source>
        <translation>%1 no contiene ningún boleto.</translation>
    </message>
    <message>
        <source>There is no ticket to record.</source>
        <translation>No hay ningún boleto que registrar.</translation>
    </message>
    <message>
        <source>The draw date &quot;%1&quot; is not a date written yyyy-mm-dd.</source>
        <translation>La fecha del sorteo &quot;%1&quot; no es una fecha escrita aaaa-mm-dd.</translation>
    </message>
    <message>
        <source>Tickets are played for 1 to %1 draws, not %2.</source>
        <translation>Los boletos se juegan para 1 a %1 sorteos, no para %2.</translation>
    </message>
    <message>
        <source>A set of tickets holds at most %1 tickets, not %2; no ticket was recorded.</source>
        <translation>Un conjunto de boletos tiene como máximo %1 boletos, no %2; no se ha registrado ningún boleto.</translation>
    </message>
    <message>
        <source>result file</source>
        <translation>archivo de resultados</translation>
    </message>
    <message>
        <source>Filtration result</source>
        <translation>resultado del filtrado</translation>
    </message>
    <message>
        <source>typed</source>
        <translation>escritos</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Balance of My Tickets</source>
        <translation>Saldo de Mis boletos</translation>
    </message>
    <message>
        <source>Balance of My Tickets: %1</source>
        <translation>Saldo de Mis boletos: %1</translation>
    </message>
    <message>
        <source>6, 5 + bonus, 5, 4 and 3 numbers</source>
        <translation>6, 5 + complementario, 5, 4 y 3 números</translation>
    </message>
    <message>
        <source>The draw date %1 lies before the first draw of %2, %3; no ticket was recorded.</source>
        <translation>La fecha de sorteo %1 es anterior al primer sorteo de %2, el %3; no se ha registrado ningún boleto.</translation>
    </message>
    <message>
        <source>These tickets would take the sums of the ticket book of %1 past %2, the most it can count; no ticket was recorded.</source>
        <translation>Estos boletos llevarían las sumas del libro de boletos de %1 más allá de %2, lo máximo que puede contar; no se ha registrado ningún boleto.</translation>
    </message>
    <message>
        <source>The sums of the ticket book of %1 would go past %2, the most it can count: delete some of its sets, or lower the prizes.</source>
        <translation>Las sumas del libro de boletos de %1 pasarían de %2, lo máximo que puede contar: elimine alguno de sus conjuntos o baje los premios.</translation>
    </message>
    <message>
        <source>The prize tiers of %1 do not fit %2, whose tickets cannot meet them all; nothing was saved.</source>
        <translation>Las categorías de premio de %1 no encajan con %2, cuyos boletos no pueden alcanzarlas todas; no se ha guardado nada.</translation>
    </message>
    <message>
        <source>These prizes would take the sums of the ticket book of %1 past %2, the most it can count; the prizes were not changed.</source>
        <translation>Estos premios llevarían las sumas del libro de boletos de %1 más allá de %2, lo máximo que puede contar; los premios no se han cambiado.</translation>
    </message>
</context>
<context>
    <name>UserFiles</name>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>the picture cannot be encoded</source>
        <translation>no se puede codificar la imagen</translation>
    </message>
</context>
<context>
    <name>ValueField</name>
    <message>
        <source>%1 takes %2-%3 in this game: %4 is not one of them.</source>
        <translation>%1 admite %2-%3 en este juego: %4 no es uno de ellos.</translation>
    </message>
    <message>
        <source>%1 takes %2-%3 in this game: %4 goes beyond them.</source>
        <translation>%1 admite %2-%3 en este juego: %4 se sale de ese rango.</translation>
    </message>
    <message>
        <source>%1: write %2, not %3.</source>
        <translation>%1: escriba %2, no %3.</translation>
    </message>
    <message>
        <source>%1: the range %2 runs backwards; write %3-%4.</source>
        <translation>%1: el rango %2 va al revés; escriba %3-%4.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; cannot be read. Write values and ranges joined by commas, such as 2,3 or 1,3,5-7.</source>
        <translation>%1: no se puede leer &quot;%2&quot;. Escriba valores y rangos separados por comas, como 2,3 o 1,3,5-7.</translation>
    </message>
</context>
<context>
    <name>WheelType</name>
    <message>
        <source>5 In 6</source>
        <translation>5 de 6</translation>
    </message>
    <message>
        <source>4 In 6</source>
        <translation>4 de 6</translation>
    </message>
    <message>
        <source>3 In 6</source>
        <translation>3 de 6</translation>
    </message>
    <message>
        <source>4 In 5</source>
        <translation>4 de 5</translation>
    </message>
    <message>
        <source>3 In 5</source>
        <translation>3 de 5</translation>
    </message>
    <message>
        <source>6 In 7</source>
        <translation>6 de 7</translation>
    </message>
    <message>
        <source>5 In 7</source>
        <translation>5 de 7</translation>
    </message>
    <message>
        <source>4 In 7</source>
        <translation>4 de 7</translation>
    </message>
</context>
<context>
    <name>WinningNumbers</name>
    <message>
        <source>%1 draws numbers of another shape than six of up to 60; its draws are entered in boxes, one for each number.</source>
        <translation>Los números de %1 no son seis de hasta 60: sus sorteos se introducen en casillas, una para cada número.</translation>
    </message>
</context>
<context>
    <name>kw::app::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Version : %1</source>
        <translation>Versión : %1</translation>
    </message>
    <message>
        <source>Web :</source>
        <translation>Web :</translation>
    </message>
    <message>
        <source>E-Mail :</source>
        <translation>Correo :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>kw::app::AddTicketsDialog</name>
    <message>
        <source>A result file:</source>
        <translation>Un archivo de resultados:</translation>
    </message>
    <message>
        <source>Typed numbers:</source>
        <translation>Números escritos:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Add Tickets</source>
        <translation>Añadir boletos</translation>
    </message>
    <message>
        <source>The Filtration result on show (%L1 tickets)</source>
        <translation>El resultado del filtrado a la vista (%L1 boletos)</translation>
    </message>
    <message>
        <source>The Filtration result on show (none)</source>
        <translation>El resultado del filtrado a la vista (ninguno)</translation>
    </message>
    <message>
        <source>The tickets played:</source>
        <translation>Los boletos jugados:</translation>
    </message>
    <message>
        <source>Open Tickets</source>
        <translation>Abrir boletos</translation>
    </message>
    <message>
        <source>Result files (*.txt);;Combination files (*)</source>
        <translation>Archivos de resultados (*.txt);;Archivos de combinaciones (*)</translation>
    </message>
    <message>
        <source>Choose the result file that holds the tickets.</source>
        <translation>Elija el archivo de resultados que contiene los boletos.</translation>
    </message>
    <message>
        <source>Type the numbers of a ticket and press Add.</source>
        <translation>Escriba los números de un boleto y pulse Añadir.</translation>
    </message>
</context>
<context>
    <name>kw::app::AdvancedPanel</name>
    <message>
        <source> Options </source>
        <translation> Opciones </translation>
    </message>
</context>
<context>
    <name>kw::app::BasePanel</name>
    <message>
        <source>Interval:</source>
        <translation>Intervalo:</translation>
    </message>
</context>
<context>
    <name>kw::app::CheckRangeDialog</name>
    <message>
        <source>Check</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Desde:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Hasta:</translation>
    </message>
    <message>
        <source>Check the result against the draws</source>
        <translation>Comprobar el resultado con los sorteos</translation>
    </message>
</context>
<context>
    <name>kw::app::CoverageOptionsDialog</name>
    <message>
        <source>Write the draws that no ticket matches in</source>
        <translation>Escribir los sorteos en los que ningún boleto acierta</translation>
    </message>
    <message>
        <source>Wheel Coverage of Chosen Draws</source>
        <translation>Cobertura del sistema en sorteos elegidos</translation>
    </message>
    <message>
        <source>numbers to a file</source>
        <translation>números en un archivo</translation>
    </message>
    <message>
        <source>Measure the tickets on show on the draws inside the pool:</source>
        <translation>Medir los boletos a la vista en los sorteos dentro del grupo:</translation>
    </message>
</context>
<context>
    <name>kw::app::DateField</name>
    <message>
        <source>Pick the date from a calendar</source>
        <translation>Elegir la fecha en un calendario</translation>
    </message>
</context>
<context>
    <name>kw::app::DownloadDialog</name>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Data download</source>
        <translation>Descarga de datos</translation>
    </message>
    <message>
        <source>Data Download</source>
        <translation>Descarga de datos</translation>
    </message>
    <message>
        <source>Host1</source>
        <translation>Servidor1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Servidor:</translation>
    </message>
    <message>
        <source>Downloading ...</source>
        <translation>Descargando ...</translation>
    </message>
    <message>
        <source>Updating the database. Please wait.</source>
        <translation>Actualizando la base de datos. Espere, por favor.</translation>
    </message>
    <message>
        <source>Can&apos;t connect to the host. Please try later.</source>
        <translation>No se puede conectar con el servidor. Inténtelo más tarde.</translation>
    </message>
    <message>
        <source>No draw was added.</source>
        <translation>No se ha añadido ningún sorteo.</translation>
    </message>
    <message>
        <source>The draw before it was added.</source>
        <translation>Se ha añadido el sorteo anterior.</translation>
    </message>
    <message>
        <source>The %L1 draws before it were added.</source>
        <translation>Se han añadido los %L1 sorteos anteriores.</translation>
    </message>
    <message>
        <source>The download stopped at %1. %2</source>
        <translation>La descarga se detuvo en %1. %2</translation>
    </message>
    <message>
        <source>No new draws: the database is up to date.</source>
        <translation>No hay sorteos nuevos: la base de datos está al día.</translation>
    </message>
    <message>
        <source>Added 1 draw: the database is up to date.</source>
        <translation>Añadido 1 sorteo: la base de datos está al día.</translation>
    </message>
    <message>
        <source>Added %L1 draws: the database is up to date.</source>
        <translation>Añadidos %L1 sorteos: la base de datos está al día.</translation>
    </message>
</context>
<context>
    <name>kw::app::DrawMaintenance</name>
    <message>
        <source>Imported %1</source>
        <translation>Importados: %1</translation>
    </message>
    <message>
        <source>No new draws</source>
        <translation>No hay sorteos nuevos</translation>
    </message>
    <message>
        <source>Added %1</source>
        <translation>Añadidos: %1</translation>
    </message>
</context>
<context>
    <name>kw::app::DrawsToPlayFields</name>
    <message>
        <source>The tickets play the first draw dated on or after this date</source>
        <translation>Los boletos juegan el primer sorteo con esta fecha o posterior</translation>
    </message>
    <message>
        <source>How many draws in a row the tickets are played for</source>
        <translation>Para cuántos sorteos seguidos se juegan los boletos</translation>
    </message>
    <message>
        <source>First draw on or after:</source>
        <translation>Primer sorteo desde el:</translation>
    </message>
    <message>
        <source>Number of draws:</source>
        <translation>Número de sorteos:</translation>
    </message>
    <message>
        <source>Please enter the date of the first draw as yyyy-mm-dd.</source>
        <translation>Introduzca la fecha del primer sorteo como aaaa-mm-dd, por favor.</translation>
    </message>
</context>
<context>
    <name>kw::app::FilterColumn</name>
    <message>
        <source>Wrong: a combination that fails this option stays, counted one wrong; with Wrongs allowed &lt;= ticked, a combination with more wrongs than it allows goes.</source>
        <translation>Fallo: una combinación que no cumple esta opción se queda, con un fallo contado; con Fallos permitidos &lt;= marcado, una combinación con más fallos de los permitidos se va.</translation>
    </message>
    <message>
        <source>Filter%1</source>
        <translation>Filtro%1</translation>
    </message>
    <message>
        <source>Wrongs allowed &lt;=</source>
        <translation>Fallos permitidos &lt;=</translation>
    </message>
    <message>
        <source>Removes the combinations that fail more of the options with Wrong ticked than this many.</source>
        <translation>Quita las combinaciones que no cumplen más opciones con Fallo marcado que este número.</translation>
    </message>
    <message>
        <source>Filter &gt;&gt;</source>
        <translation>Filtrar &gt;&gt;</translation>
    </message>
    <message>
        <source>2) Filter</source>
        <translation>2) Filtro</translation>
    </message>
    <message>
        <source>Filter Option</source>
        <translation>Opción de filtrado</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Fallo</translation>
    </message>
    <message>
        <source>Latest:</source>
        <translation>Últimos:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>Operation List</source>
        <translation>Operaciones</translation>
    </message>
    <message>
        <source>Reset Filter Option (&amp;R)</source>
        <translation>Restablecer opciones de filtrado (&amp;R)</translation>
    </message>
    <message>
        <source>Save Filter Option (&amp;S)</source>
        <translation>Guardar opciones de filtrado (&amp;G)</translation>
    </message>
    <message>
        <source>Open Filter Option (&amp;O)</source>
        <translation>Abrir opciones de filtrado (&amp;A)</translation>
    </message>
    <message>
        <source>Backtest Filter Option (&amp;B)</source>
        <translation>Probar opciones de filtrado (&amp;P)</translation>
    </message>
    <message>
        <source>Save Filter</source>
        <translation>Guardar filtro</translation>
    </message>
    <message>
        <source>*.sfl</source>
        <translation>*.sfl</translation>
    </message>
    <message>
        <source>Open Filter</source>
        <translation>Abrir filtro</translation>
    </message>
</context>
<context>
    <name>kw::app::FiltrationPanel</name>
    <message>
        <source>%L1 ticket</source>
        <translation>%L1 boleto</translation>
    </message>
    <message>
        <source>%L1 tickets</source>
        <translation>%L1 boletos</translation>
    </message>
    <message>
        <source>%L1 combination</source>
        <translation>%L1 combinación</translation>
    </message>
    <message>
        <source>%L1 combinations</source>
        <translation>%L1 combinaciones</translation>
    </message>
    <message>
        <source>%L1 draw</source>
        <translation>%L1 sorteo</translation>
    </message>
    <message>
        <source>%L1 draws</source>
        <translation>%L1 sorteos</translation>
    </message>
    <message>
        <source>Selecting numbers...</source>
        <translation>Seleccionando números...</translation>
    </message>
    <message>
        <source>Filtering...</source>
        <translation>Filtrando...</translation>
    </message>
    <message>
        <source>The filters keep none of the %1.
Empty the result?</source>
        <translation>Con estos filtros no queda ninguna combinación de %1.
¿Vaciar el resultado?</translation>
    </message>
    <message>
        <source>The result stays: the filters keep none of its combinations</source>
        <translation>El resultado se mantiene: los filtros no dejan ninguna de sus combinaciones</translation>
    </message>
    <message>
        <source>Kept %L1 of %2</source>
        <translation>Quedan %L1 de %2</translation>
    </message>
    <message>
        <source>Save Filter Result</source>
        <translation>Guardar resultado del filtrado</translation>
    </message>
    <message>
        <source>*.txt</source>
        <translation>*.txt</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Guardando...</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Guardado: %1</translation>
    </message>
    <message>
        <source>This operation will replace the result in the grid.
Do you really want to continue?</source>
        <translation>Esta operación reemplazará el resultado de la tabla.
¿Desea continuar?</translation>
    </message>
    <message>
        <source>Open Results</source>
        <translation>Abrir resultados</translation>
    </message>
    <message>
        <source>Result files (*.txt);;Combination files (*)</source>
        <translation>Archivos de resultados (*.txt);;Archivos de combinaciones (*)</translation>
    </message>
    <message>
        <source>Opening...</source>
        <translation>Abriendo...</translation>
    </message>
    <message>
        <source>The game has no draws to check the tickets against.</source>
        <translation>El juego no tiene sorteos con los que comprobar los boletos.</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Comprobando...</translation>
    </message>
    <message>
        <source>Check of %1</source>
        <translation>Comprobación de %1</translation>
    </message>
    <message>
        <source>Measuring...</source>
        <translation>Midiendo...</translation>
    </message>
    <message>
        <source>Coverage of a pool of %1 numbers by %2</source>
        <translation>Cobertura de un grupo de %1 números por %2</translation>
    </message>
    <message>
        <source>Save Uncovered Draws</source>
        <translation>Guardar sorteos no cubiertos</translation>
    </message>
    <message>
        <source>Coverage of %1 by %2</source>
        <translation>Cobertura de %1 por %2</translation>
    </message>
    <message>
        <source>Wrote %1 that no ticket matches in %2 numbers to %3</source>
        <translation>%1 en los que ningún boleto acierta %2 números, escritos en %3</translation>
    </message>
    <message>
        <source>Reading the tickets...</source>
        <translation>Leyendo los boletos...</translation>
    </message>
    <message>
        <source>the Filtration result</source>
        <translation>el resultado del filtrado</translation>
    </message>
    <message>
        <source>The game has no draws to test the filter options on.</source>
        <translation>El juego no tiene sorteos con los que probar las opciones de filtrado.</translation>
    </message>
    <message>
        <source>Backtesting...</source>
        <translation>Probando con sorteos pasados...</translation>
    </message>
    <message>
        <source>Backtest of the filter options on the last draw</source>
        <translation>Prueba de las opciones de filtrado con el último sorteo</translation>
    </message>
    <message>
        <source>Backtest of the filter options on the last %1 draws</source>
        <translation>Prueba de las opciones de filtrado con los últimos %1 sorteos</translation>
    </message>
</context>
<context>
    <name>kw::app::FrequencyPanel</name>
    <message>
        <source>Order Default(&amp;D)</source>
        <translation>Orden inicial(&amp;O)</translation>
    </message>
    <message>
        <source>Order by Amount(&amp;A)</source>
        <translation>Ordenar por salidas(&amp;S)</translation>
    </message>
    <message>
        <source>Order by Probability(&amp;P)</source>
        <translation>Ordenar por probabilidad(&amp;P)</translation>
    </message>
    <message>
        <source>Order by Difference(&amp;O)</source>
        <translation>Ordenar por diferencia(&amp;D)</translation>
    </message>
    <message>
        <source>Order by Now Miss(&amp;N)</source>
        <translation>Ordenar por retraso actual(&amp;R)</translation>
    </message>
    <message>
        <source>Only the numbers whose adjusted p is below %1</source>
        <translation>Solo los números con p ajustado menor que %1</translation>
    </message>
    <message>
        <source>Shade by p</source>
        <translation>Color según p</translation>
    </message>
    <message>
        <source>Note: Order by right button</source>
        <translation>Nota: ordene con el botón derecho</translation>
    </message>
    <message>
        <source>Pairs</source>
        <translation>Parejas</translation>
    </message>
    <message>
        <source>Lists only the numbers drawn more or less often than chance alone explains</source>
        <translation>Lista solo los números que han salido más o menos veces de lo que explica el azar</translation>
    </message>
    <message>
        <source>The number whose companions are listed</source>
        <translation>El número cuyos compañeros se listan</translation>
    </message>
    <message>
        <source>of</source>
        <translation>de</translation>
    </message>
    <message>
        <source>Deeper colours for pairs further from chance (by their p) rather than for larger differences</source>
        <translation>Colores más intensos para las parejas más alejadas del azar (según su p) en lugar de para las diferencias mayores</translation>
    </message>
</context>
<context>
    <name>kw::app::GameDialog</name>
    <message>
        <source>of 1 to</source>
        <translation>del 1 al</translation>
    </message>
    <message>
        <source>Short name:</source>
        <translation>Nombre corto:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>País:</translation>
    </message>
    <message>
        <source>Main numbers:</source>
        <translation>Números principales:</translation>
    </message>
    <message>
        <source>Bonus numbers:</source>
        <translation>Complementarios:</translation>
    </message>
    <message>
        <source>Second drum:</source>
        <translation>Segundo bombo:</translation>
    </message>
    <message>
        <source>Bonus numbers come from the drum of the main numbers; a second drum has numbers of its own (Powerball: 5 of 1 to 69, a second drum of 1 of 1 to 26).</source>
        <translation>Los complementarios salen del bombo de los números principales; un segundo bombo tiene sus propios números (Powerball: 5 del 1 al 69, un segundo bombo de 1 del 1 al 26).</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add Game</source>
        <translation>Añadir juego</translation>
    </message>
    <message>
        <source>Edit Game</source>
        <translation>Editar juego</translation>
    </message>
</context>
<context>
    <name>kw::app::GoldenNumberDialog</name>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Golden Number Option</source>
        <translation>Opción números de oro</translation>
    </message>
    <message>
        <source>[Number Select]</source>
        <translation>[Selección de números]</translation>
    </message>
    <message>
        <source>[Condition]</source>
        <translation>[Condición]</translation>
    </message>
    <message>
        <source>&lt;= Correct Count &lt;=</source>
        <translation>&lt;= Aciertos &lt;=</translation>
    </message>
    <message>
        <source>Please select at least one number.</source>
        <translation>Seleccione al menos un número, por favor.</translation>
    </message>
</context>
<context>
    <name>kw::app::HelpWindow</name>
    <message>
        <source>Kestrelwing Help</source>
        <translation>Ayuda de Kestrelwing</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The manual is missing&lt;/h2&gt;&lt;p&gt;Its pages belong in the folder &lt;b&gt;%1&lt;/b&gt;, which has no &lt;b&gt;%2&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;%3&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Falta el manual&lt;/h2&gt;&lt;p&gt;Sus páginas van en la carpeta &lt;b&gt;%1&lt;/b&gt;, que no contiene &lt;b&gt;%2&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;%3&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
</context>
<context>
    <name>kw::app::JobRunner</name>
    <message>
        <source>The operation was cancelled.</source>
        <translation>Se ha cancelado la operación.</translation>
    </message>
</context>
<context>
    <name>kw::app::LotterySetDialog</name>
    <message>
        <source>%1 numbers of 1 to %2</source>
        <translation>%1 números del 1 al %2</translation>
    </message>
    <message>
        <source>, 1 bonus number from the same drum</source>
        <translation>, 1 complementario del mismo bombo</translation>
    </message>
    <message>
        <source>, %1 bonus numbers from the same drum</source>
        <translation>, %1 complementarios del mismo bombo</translation>
    </message>
    <message>
        <source>, %1 of a second drum of 1 to %2</source>
        <translation>, %1 de un segundo bombo del 1 al %2</translation>
    </message>
    <message>
        <source>Lottery Set</source>
        <translation>Elegir lotería</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Lottery Name</source>
        <translation>Lotería</translation>
    </message>
    <message>
        <source>Balls</source>
        <translation>Bolas</translation>
    </message>
    <message>
        <source>Draws</source>
        <translation>Sorteos</translation>
    </message>
    <message>
        <source>Newest Draw</source>
        <translation>Último sorteo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add Game...</source>
        <translation>Añadir juego...</translation>
    </message>
    <message>
        <source>Edit Game...</source>
        <translation>Editar juego...</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>País:</translation>
    </message>
    <message>
        <source>Lottery:</source>
        <translation>Lotería:</translation>
    </message>
    <message>
        <source>no draws yet: import or update</source>
        <translation>aún no hay sorteos: importe o actualice</translation>
    </message>
</context>
<context>
    <name>kw::app::MainWindow</name>
    <message>
        <source>1 damaged draw left out</source>
        <translation>1 sorteo dañado omitido</translation>
    </message>
    <message>
        <source>%L1 damaged draws left out</source>
        <translation>%L1 sorteos dañados omitidos</translation>
    </message>
    <message>
        <source>My Lottery &gt; Import Draws or Tools &gt; Update from Official Results</source>
        <translation>Mi lotería &gt; Importar sorteos o Herramientas &gt; Actualizar resultados oficiales</translation>
    </message>
    <message>
        <source>Newest draw %1, %L2 days ago - Tools &gt; Update from Official Results</source>
        <translation>Último sorteo %1, hace %L2 días - Herramientas &gt; Actualizar resultados oficiales</translation>
    </message>
</context>
<context>
    <name>kw::app::NumberBoxes</name>
    <message>
        <source>Numbers:</source>
        <translation>Números:</translation>
    </message>
    <message>
        <source>Bonus:</source>
        <translation>Complementario:</translation>
    </message>
    <message>
        <source>Second drum:</source>
        <translation>Segundo bombo:</translation>
    </message>
    <message>
        <source>Bonus number %1 of the draw, 01 to %2</source>
        <translation>Número complementario %1 del sorteo, del 01 al %2</translation>
    </message>
</context>
<context>
    <name>kw::app::NumberEntryDialog</name>
    <message>
        <source>Please input the drawings in the format as follows: 01,06,12,20,31,46</source>
        <translation>Escriba los números con este formato: 01,06,12,20,31,46</translation>
    </message>
    <message>
        <source>Please input the drawings in the format as follows: 01,06,12,20,31,46, and the bonus number as 07</source>
        <translation>Escriba los números con este formato: 01,06,12,20,31,46, y el complementario así: 07</translation>
    </message>
    <message>
        <source>Please input the drawings in the format as follows: 01,06,12,20,31,46, and the bonus numbers as 07 and 12</source>
        <translation>Escriba los números con este formato: 01,06,12,20,31,46, y los complementarios así: 07 y 12</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Drawings:</source>
        <translation>Números:</translation>
    </message>
    <message>
        <source>Add New</source>
        <translation>Añadir sorteo</translation>
    </message>
    <message>
        <source>Edit Number</source>
        <translation>Editar números</translation>
    </message>
</context>
<context>
    <name>kw::app::NumberUnitsDialog</name>
    <message>
        <source>Wrong</source>
        <translation>Fallo</translation>
    </message>
    <message>
        <source>Number Units Option</source>
        <translation>Opción terminaciones</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Count of Number Units Option:</source>
        <translation>Cantidad de la opción terminaciones:</translation>
    </message>
    <message>
        <source>Digits [select from 0 to 9]:</source>
        <translation>Cifras [elija de 0 a 9]:</translation>
    </message>
    <message>
        <source>Count of different digits:</source>
        <translation>Cantidad de cifras distintas:</translation>
    </message>
    <message>
        <source>Please enter the digits.</source>
        <translation>Introduzca las cifras, por favor.</translation>
    </message>
    <message>
        <source>There can be at most 10 options.</source>
        <translation>Puede haber como máximo 10 opciones.</translation>
    </message>
    <message>
        <source>Please tick how many of the digits may appear in the draw.</source>
        <translation>Marque cuántas de las cifras pueden aparecer en el sorteo, por favor.</translation>
    </message>
</context>
<context>
    <name>kw::app::OddsDialog</name>
    <message>
        <source>Odds: %1</source>
        <translation>Probabilidades: %1</translation>
    </message>
    <message>
        <source>Tickets from a File...</source>
        <translation>Boletos de un archivo...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>The odds of the tickets of a result file played together on one draw</source>
        <translation>Las probabilidades de los boletos de un archivo de resultados jugados juntos en un sorteo</translation>
    </message>
    <message>
        <source>Open Tickets</source>
        <translation>Abrir boletos</translation>
    </message>
    <message>
        <source>Result files (*.txt);;Combination files (*)</source>
        <translation>Archivos de resultados (*.txt);;Archivos de combinaciones (*)</translation>
    </message>
</context>
<context>
    <name>kw::app::OfficialUpdateDialog</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>All games with a source</source>
        <translation>Todos los juegos con fuente</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>From a file...</source>
        <translation>Desde un archivo...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Update from Official Results</source>
        <translation>Actualizar resultados oficiales</translation>
    </message>
    <message>
        <source>Import a results file saved from the operator&apos;s site into %1</source>
        <translation>Importar en %1 un archivo de resultados guardado desde la web del operador</translation>
    </message>
    <message>
        <source>Ends the update, storing the draws read so far</source>
        <translation>Termina la actualización y guarda los sorteos leídos hasta ahora</translation>
    </message>
    <message>
        <source>The draws the lottery operators have published and the database lacks are added.</source>
        <translation>Se añaden los sorteos que los operadores de lotería han publicado y que faltan en la base de datos.</translation>
    </message>
    <message>
        <source>The current game: %1</source>
        <translation>El juego actual: %1</translation>
    </message>
    <message>
        <source>The current game: %1 (no source)</source>
        <translation>El juego actual: %1 (sin fuente)</translation>
    </message>
    <message>
        <source>Fetch the results of:</source>
        <translation>Obtener los resultados de:</translation>
    </message>
    <message>
        <source>No game has a source of official results.</source>
        <translation>Ningún juego tiene una fuente de resultados oficiales.</translation>
    </message>
    <message>
        <source>Save the results file from the operator&apos;s site with a browser</source>
        <translation>Guarde con un navegador el archivo de resultados de la web del operador</translation>
    </message>
    <message>
        <source>Open %1 in a browser and save the file</source>
        <translation>Abra %1 en un navegador y guarde el archivo</translation>
    </message>
    <message>
        <source>%1, then choose From a file... to import it into %2.</source>
        <translation>%1; después elija Desde un archivo... para importarlo en %2.</translation>
    </message>
    <message>
        <source>%1, switch to %2 and choose From a file... to import it.</source>
        <translation>%1; cambie a %2 y elija Desde un archivo... para importarlo.</translation>
    </message>
    <message>
        <source>%1: added %2 from a file</source>
        <translation>%1: %2 más desde un archivo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>kw::app::OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>El idioma del sistema</translation>
    </message>
    <message>
        <source>A new language shows from the next start of the program.</source>
        <translation>Un idioma nuevo se muestra a partir del próximo inicio del programa.</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
</context>
<context>
    <name>kw::app::PairHeatMap</name>
    <message>
        <source>%1: drawn %2 times, %3 expected, difference %4, p = %5</source>
        <translation>%1: ha salido %2 veces, %3 esperadas, diferencia %4, p = %5</translation>
    </message>
    <message>
        <source>%1: drawn %2 times, %3 expected, difference %4</source>
        <translation>%1: ha salido %2 veces, %3 esperadas, diferencia %4</translation>
    </message>
</context>
<context>
    <name>kw::app::PlayTicketsDialog</name>
    <message>
        <source>Play These Tickets</source>
        <translation>Jugar estos boletos</translation>
    </message>
    <message>
        <source>The %L1 tickets of the result go into My Tickets, played for:</source>
        <translation>Los %L1 boletos del resultado pasan a Mis boletos, jugados para:</translation>
    </message>
</context>
<context>
    <name>kw::app::PrizesEditor</name>
    <message>
        <source>not set</source>
        <translation>sin fijar</translation>
    </message>
    <message>
        <source>Save Prizes</source>
        <translation>Guardar premios</translation>
    </message>
    <message>
        <source>The prize tiers the tickets are scored at, as the operator of the game named pays them</source>
        <translation>Las categorías de premio con que se puntúan los boletos, tal como las paga el operador del juego indicado</translation>
    </message>
    <message>
        <source>Prize tiers:</source>
        <translation>Categorías de premio:</translation>
    </message>
    <message>
        <source>Ticket price:</source>
        <translation>Precio del boleto:</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>%1 %2 is not an amount with at most two decimals.</source>
        <translation>%1 %2 no es un importe con dos decimales como máximo.</translation>
    </message>
    <message>
        <source>The ticket price</source>
        <translation>El precio del boleto</translation>
    </message>
    <message>
        <source>The prize of %1</source>
        <translation>El premio de %1</translation>
    </message>
</context>
<context>
    <name>kw::app::ProgressWindow</name>
    <message>
        <source>Selecting...</source>
        <translation>Seleccionando...</translation>
    </message>
</context>
<context>
    <name>kw::app::RangeSelector</name>
    <message>
        <source> Range Option </source>
        <translation> Opción de rango </translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Desde:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Hasta:</translation>
    </message>
</context>
<context>
    <name>kw::app::ResultColumn</name>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Goto</source>
        <translation>Ir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>How many numbers the tickets share with the draws</source>
        <translation>Cuántos números comparten los boletos con los sorteos</translation>
    </message>
    <message>
        <source>Operation List</source>
        <translation>Operaciones</translation>
    </message>
    <message>
        <source>Open Filter Result (&amp;O)</source>
        <translation>Abrir resultado de filtrado (&amp;A)</translation>
    </message>
    <message>
        <source>Wheel Coverage (&amp;W)</source>
        <translation>Cobertura del sistema (&amp;C)</translation>
    </message>
    <message>
        <source>Wheel Coverage of Chosen Draws (&amp;D)...</source>
        <translation>Cobertura del sistema en sorteos elegidos (&amp;S)...</translation>
    </message>
    <message>
        <source>Play These Tickets...</source>
        <translation>Jugar estos boletos...</translation>
    </message>
    <message>
        <source>Odds of These Tickets...</source>
        <translation>Probabilidades de estos boletos...</translation>
    </message>
    <message>
        <source>What the tickets of the result can win together on one draw</source>
        <translation>Lo que pueden ganar juntos los boletos del resultado en un sorteo</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>3) Result</source>
        <translation>3) Resultado</translation>
    </message>
</context>
<context>
    <name>kw::app::SelectColumn</name>
    <message>
        <source>Select Mode:</source>
        <translation>Modo de selección:</translation>
    </message>
    <message>
        <source>Select &gt;&gt;</source>
        <translation>Seleccionar &gt;&gt;</translation>
    </message>
    <message>
        <source>1) Select</source>
        <translation>1) Selección</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>[ Number Select ]</source>
        <translation>[ Selección de números ]</translation>
    </message>
    <message>
        <source>Selected Count: %1</source>
        <translation>Seleccionados: %1</translation>
    </message>
    <message>
        <source>Main Numbers</source>
        <translation>Números principales</translation>
    </message>
    <message>
        <source>Second Drum</source>
        <translation>Segundo bombo</translation>
    </message>
    <message>
        <source>Every pick</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Picks in turn</source>
        <translation>Por turno</translation>
    </message>
    <message>
        <source>A random pick</source>
        <translation>Una al azar</translation>
    </message>
    <message>
        <source>How the second drum&apos;s numbers go onto the tickets: every pick of the second pool with each combination, the picks in turn, or a random pick for each combination</source>
        <translation>Cómo pasan a los boletos los números del segundo bombo: todas las elecciones del segundo grupo con cada combinación, las elecciones por turno, o una elección al azar para cada combinación</translation>
    </message>
    <message>
        <source>Operation List</source>
        <translation>Operaciones</translation>
    </message>
    <message>
        <source>Reset Select Option (&amp;R)</source>
        <translation>Restablecer selección (&amp;R)</translation>
    </message>
    <message>
        <source>Save Select Option (&amp;S)</source>
        <translation>Guardar selección (&amp;G)</translation>
    </message>
    <message>
        <source>Open Select Option (&amp;O)</source>
        <translation>Abrir selección (&amp;A)</translation>
    </message>
    <message>
        <source>Golden Num</source>
        <translation>Núm. de oro</translation>
    </message>
    <message>
        <source>No group yet</source>
        <translation>Aún sin grupo</translation>
    </message>
    <message>
        <source>The groups of golden numbers that Select &gt;&gt; keeps combinations of; Set, or a click here, chooses them</source>
        <translation>Los grupos de números de oro de los que Seleccionar &gt;&gt; toma combinaciones; Fijar, o un clic aquí, los elige</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Al azar</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Generar</translation>
    </message>
    <message>
        <source>Num Count:</source>
        <translation>Cantidad:</translation>
    </message>
    <message>
        <source>Random Draws</source>
        <translation>Sorteos al azar</translation>
    </message>
    <message>
        <source>In Results</source>
        <translation>En el resultado</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Sistema reducido</translation>
    </message>
    <message>
        <source>Design Wheel...</source>
        <translation>Diseñar sistema...</translation>
    </message>
    <message>
        <source>A wheel of its own for the pool: with key numbers, only for the draws the filters keep, or repairing the tickets on show</source>
        <translation>Un sistema reducido propio para el grupo: con números clave, solo para los sorteos que dejan los filtros, o reparando los boletos a la vista</translation>
    </message>
    <message>
        <source>With a wheel, we suggest</source>
        <translation>Con un sistema reducido, le</translation>
    </message>
    <message>
        <source>using no other filters.</source>
        <translation>recomendamos no usar otros filtros.</translation>
    </message>
    <message>
        <source>Select1</source>
        <translation>Selección1</translation>
    </message>
    <message>
        <source>Select2</source>
        <translation>Selección2</translation>
    </message>
    <message>
        <source>Golden Num Option</source>
        <translation>Opción núm. de oro</translation>
    </message>
    <message>
        <source>Save Selection</source>
        <translation>Guardar selección</translation>
    </message>
    <message>
        <source>*.sfs</source>
        <translation>*.sfs</translation>
    </message>
    <message>
        <source>Open Selection</source>
        <translation>Abrir selección</translation>
    </message>
</context>
<context>
    <name>kw::app::SplashWindow</name>
    <message>
        <source>Version: %1</source>
        <translation>Versión: %1</translation>
    </message>
</context>
<context>
    <name>kw::app::StatisticsPanel</name>
    <message>
        <source> Legend </source>
        <translation> Leyenda </translation>
    </message>
    <message>
        <source>Real Count</source>
        <translation>Cantidad real</translation>
    </message>
    <message>
        <source>Expected Count</source>
        <translation>Cantidad esperada</translation>
    </message>
</context>
<context>
    <name>kw::app::TicketsWindow</name>
    <message>
        <source>Add Tickets...</source>
        <translation>Añadir boletos...</translation>
    </message>
    <message>
        <source>Delete Tickets...</source>
        <translation>Eliminar boletos...</translation>
    </message>
    <message>
        <source>Save Report...</source>
        <translation>Guardar informe...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>My Tickets: %1</source>
        <translation>Mis boletos: %1</translation>
    </message>
    <message>
        <source>Tickets Played</source>
        <translation>Boletos jugados</translation>
    </message>
    <message>
        <source>Price and Prizes</source>
        <translation>Precio y premios</translation>
    </message>
    <message>
        <source>Writes the book as CSV, a row per draw played, then the totals</source>
        <translation>Guarda el libro como CSV, una fila por sorteo jugado, y después los totales</translation>
    </message>
    <message>
        <source>Deletes the tickets chosen under Tickets Played</source>
        <translation>Elimina los boletos elegidos en Boletos jugados</translation>
    </message>
    <message>
        <source>Spent %1, won %2, balance %3.</source>
        <translation>Gastado %1, ganado %2, saldo %3.</translation>
    </message>
    <message>
        <source> The same tickets were expected to win %1 in all (%2 a draw): the %3 more that they won was luck.</source>
        <translation> Se esperaba que los mismos boletos ganaran %1 en total (%2 por sorteo): los %3 que ganaron de más fueron cuestión de suerte.</translation>
    </message>
    <message>
        <source> The same tickets were expected to win %1 in all (%2 a draw): the %3 less that they won was luck.</source>
        <translation> Se esperaba que los mismos boletos ganaran %1 en total (%2 por sorteo): los %3 que ganaron de menos fueron cuestión de suerte.</translation>
    </message>
    <message>
        <source> No prize is set for matching %1, so the tickets won at least that much.</source>
        <translation> No hay premio fijado para acertar %1, así que los boletos ganaron como mínimo esa cantidad.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source> %L1 plays wait for draws not stored yet.</source>
        <translation> %L1 jugadas esperan sorteos aún no guardados.</translation>
    </message>
    <message>
        <source>Choose the tickets to delete under Tickets Played.</source>
        <translation>Elija en Boletos jugados los boletos que desea eliminar.</translation>
    </message>
    <message>
        <source>Delete the %L1 tickets played from %2 for %3 draws?</source>
        <translation>¿Eliminar los %L1 boletos jugados desde el %2 para %3 sorteos?</translation>
    </message>
    <message>
        <source>Save Ticket Report</source>
        <translation>Guardar informe de boletos</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source> Saved %1.</source>
        <translation> Guardado: %1.</translation>
    </message>
</context>
<context>
    <name>kw::app::TrendlinePanel</name>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source> Legend </source>
        <translation> Leyenda </translation>
    </message>
</context>
<context>
    <name>kw::app::UniverseChoice</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Only draws my filters keep</source>
        <translation>Solo los sorteos que dejan mis filtros</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Up to three numbers of the pool that every draw, and every ticket, holds</source>
        <translation>Hasta tres números del grupo que lleva cada sorteo, y cada boleto</translation>
    </message>
    <message>
        <source>Only the draws inside the pool that Filter &gt;&gt; with the settings of the filter column keeps</source>
        <translation>Solo los sorteos dentro del grupo que Filtrar &gt;&gt; deja con los ajustes de la columna de filtros</translation>
    </message>
    <message>
        <source>Key numbers:</source>
        <translation>Números clave:</translation>
    </message>
    <message>
        <source>Please enter up to three different key numbers of the pool, separated by commas.</source>
        <translation>Introduzca hasta tres números clave distintos del grupo, separados por comas.</translation>
    </message>
    <message>
        <source>the draws inside the pool that the filters keep</source>
        <translation>los sorteos dentro del grupo que dejan los filtros</translation>
    </message>
    <message>
        <source>every draw inside the pool</source>
        <translation>todos los sorteos dentro del grupo</translation>
    </message>
    <message>
        <source>the draws inside the pool holding %1 that the filters keep</source>
        <translation>los sorteos dentro del grupo con %1 que dejan los filtros</translation>
    </message>
    <message>
        <source>the draws inside the pool holding %1</source>
        <translation>los sorteos dentro del grupo con %1</translation>
    </message>
</context>
<context>
    <name>kw::app::ValueListDialog</name>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
</context>
<context>
    <name>kw::app::ViewTableDialog</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
</context>
<context>
    <name>kw::app::WheelDesignDialog</name>
    <message>
        <source>Finding the draws to cover ...</source>
        <translation>Buscando los sorteos que cubrir ...</translation>
    </message>
    <message>
        <source>Making a first wheel ...</source>
        <translation>Haciendo un primer sistema ...</translation>
    </message>
    <message>
        <source>Searching for a smaller wheel ...</source>
        <translation>Buscando un sistema más pequeño ...</translation>
    </message>
    <message>
        <source>Checking the wheel ...</source>
        <translation>Comprobando el sistema ...</translation>
    </message>
    <message>
        <source>%L1 draw</source>
        <translation>%L1 sorteo</translation>
    </message>
    <message>
        <source>%L1 draws</source>
        <translation>%L1 sorteos</translation>
    </message>
    <message>
        <source>%L1 ticket</source>
        <translation>%L1 boleto</translation>
    </message>
    <message>
        <source>%L1 tickets</source>
        <translation>%L1 boletos</translation>
    </message>
    <message>
        <source>Keep the tickets on show and repair</source>
        <translation>Conservar los boletos a la vista y reparar</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Diseñar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Design Wheel</source>
        <translation>Diseñar sistema reducido</translation>
    </message>
    <message>
        <source>The wheel keeps every ticket of the result on show and adds the fewest tickets it can find until the guarantee holds again</source>
        <translation>El sistema conserva todos los boletos del resultado a la vista y añade los menos boletos que encuentre hasta que la garantía vuelva a cumplirse</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>A pool of %1 numbers.</source>
        <translation>Un grupo de %1 números.</translation>
    </message>
    <message>
        <source>Guarantee:</source>
        <translation>Garantía:</translation>
    </message>
    <message>
        <source>Time budget:</source>
        <translation>Tiempo disponible:</translation>
    </message>
    <message>
        <source>The guarantee counts the main numbers. The second drum&apos;s numbers join the tickets in turn, as Picks in turn joins them in Select: the first ticket takes the first pick of the second drum, the next ticket the next pick, and after the last pick the first comes again.</source>
        <translation>La garantía cuenta los números principales. Los números del segundo bombo se unen a los boletos por turno, como los une Por turno en la selección: el primer boleto lleva la primera elección del segundo bombo, el siguiente boleto la siguiente, y tras la última vuelve la primera.</translation>
    </message>
    <message>
        <source>%1 to cover; the best wheel so far has %2</source>
        <translation>%1 que cubrir; el mejor sistema hasta ahora tiene %2</translation>
    </message>
    <message>
        <source>%1 to cover</source>
        <translation>%1 que cubrir</translation>
    </message>
    <message>
        <source>Stopped before the first wheel was complete; the result on show stays.</source>
        <translation>Detenido antes de completar el primer sistema; el resultado a la vista se mantiene.</translation>
    </message>
    <message>
        <source>A wheel of %1 for %2</source>
        <translation>Un sistema de %1 para %2</translation>
    </message>
    <message>
        <source>A wheel of %1 for %2 (%L3 kept, %L4 added)</source>
        <translation>Un sistema de %1 para %2 (%L3 conservados, %L4 añadidos)</translation>
    </message>
    <message>
        <source>%1, found in %2 s.</source>
        <translation>%1, encontrado en %2 s.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
</context>
<context>
    <name>kw::app::WinningNumberDialog</name>
    <message>
        <source>The draw of %1 was added.</source>
        <translation>Se ha añadido el sorteo del %1.</translation>
    </message>
    <message>
        <source>The draw of %1 was changed.</source>
        <translation>Se ha modificado el sorteo del %1.</translation>
    </message>
    <message>
        <source>Please enter the number.</source>
        <translation>Introduzca los números, por favor.</translation>
    </message>
    <message>
        <source>Please enter the draws.</source>
        <translation>Introduzca el sorteo, por favor.</translation>
    </message>
    <message>
        <source>Please enter the bonus number of the draw.</source>
        <translation>Introduzca el número complementario del sorteo, por favor.</translation>
    </message>
    <message>
        <source>Please enter both bonus numbers of the draw.</source>
        <translation>Introduzca los dos números complementarios del sorteo, por favor.</translation>
    </message>
    <message>
        <source>Please enter every bonus number of the draw.</source>
        <translation>Introduzca todos los números complementarios del sorteo, por favor.</translation>
    </message>
    <message>
        <source>A bonus number is one of 01 to %1 that is not among the %2 numbers, and the %3 differ.</source>
        <translation>Un número complementario es uno del 01 al %1 que no está entre los %2 números, y los %3 son distintos.</translation>
    </message>
    <message>
        <source>A bonus number is one of 01 to %1 that is not among the %2 numbers.</source>
        <translation>Un número complementario es uno del 01 al %1 que no está entre los %2 números.</translation>
    </message>
    <message>
        <source>The main numbers must be %1 different numbers of 1 to %2.</source>
        <translation>Los números principales deben ser %1 números distintos del 1 al %2.</translation>
    </message>
    <message>
        <source>The number of the second drum must be within 1 to %1.</source>
        <translation>El número del segundo bombo debe estar entre 1 y %1.</translation>
    </message>
    <message>
        <source>The numbers of the second drum must be %1 different numbers of 1 to %2.</source>
        <translation>Los números del segundo bombo deben ser %1 números distintos del 1 al %2.</translation>
    </message>
    <message>
        <source>Please enter the draws correctly.</source>
        <translation>Introduzca el sorteo correctamente, por favor.</translation>
    </message>
    <message>
        <source>The date that you want to add has existed.</source>
        <translation>La fecha que desea añadir ya existe.</translation>
    </message>
    <message>
        <source>You entered an incorrect draw.</source>
        <translation>Ha introducido un sorteo incorrecto.</translation>
    </message>
    <message>
        <source>Please enter the date as yyyy-mm-dd.</source>
        <translation>Introduzca la fecha como aaaa-mm-dd, por favor.</translation>
    </message>
    <message>
        <source>Edit Number</source>
        <translation>Editar números</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Total Record:</source>
        <translation>Total de registros:</translation>
    </message>
    <message>
        <source>Do you really want to delete this number?</source>
        <translation>¿Desea eliminar este sorteo?</translation>
    </message>
</context>
</TS>
